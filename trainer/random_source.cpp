#include "random_source.h"

#include <chrono>

namespace trainer {

void ClockSeededRandom::Seed()
{
    SeedFrom(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void ClockSeededRandom::SeedFrom(std::uint64_t ticks)
{
    lastSeed_ = ticks;
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

int ClockSeededRandom::Draw(int n)
{
    // uniform_int_distribution rejects the engine's surplus values, so no
    // number is favoured the way a plain modulo would favour the small ones.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace trainer
