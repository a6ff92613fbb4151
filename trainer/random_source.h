#pragma once

#include <cstdint>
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

    // The clock reading of the last Seed, and a way to replay a run from it.
    std::uint64_t LastSeed() const { return lastSeed_; }
    void SeedFrom(std::uint64_t ticks);

private:
    std::mt19937 engine_;
    std::uint64_t lastSeed_ = 0;
};

} // namespace trainer
