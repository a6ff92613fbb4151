#pragma once

#include <random>

namespace trainer {

// The one source of chance for a run: a seeding operation and a uniform
// draw of a whole number from 0 to n-1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed() = 0;
    virtual int Draw(int n) = 0;
};

// Seeded from the high-resolution clock, so every run draws other exercises.
class ClockSeededRandom final : public RandomSource {
public:
    void Seed() override;
    int Draw(int n) override;

private:
    std::mt19937 engine_;
};

} // namespace trainer
