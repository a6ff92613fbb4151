#pragma once

#include "random_source.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace trainer::testing {

// Plays back a script of draws written as the 1-based values the trainer
// gets (a scripted 3 for Draw(10) is the raw draw 2), so tests read like the
// exercise they produce.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> script) : script_(std::move(script)) {}

    void Seed() override { ++seedCount; }

    int Draw(int n) override
    {
        if (next_ == script_.size())
            throw std::out_of_range("the script of draws has run out");
        const int value = script_[next_++];
        if (value < 1 || value > n)
            throw std::out_of_range("scripted " + std::to_string(value) + " is outside 1.."
                                    + std::to_string(n));
        return value - 1;
    }

    void Append(const std::vector<int>& more) { script_.insert(script_.end(), more.begin(), more.end()); }
    std::size_t Left() const { return script_.size() - next_; }

    int seedCount = 0;

private:
    std::vector<int> script_;
    std::size_t next_ = 0;
};

} // namespace trainer::testing
