#pragma once
// The one seedable random source of the process. Deterministic across compilers and standard libraries
// (xoshiro256** seeded through splitmix64), so a seeded headless run repeats exactly.

#include <cstdint>

namespace engine {

class Random {
  public:
    static constexpr std::uint64_t kDefaultSeed = 0x5EED;  // the seed of a process that sets none
    static void Seed(std::uint64_t seed);
    // The seed the source last started from (kDefaultSeed until Seed is called), to repeat a run.
    static std::uint64_t CurrentSeed();
    static std::uint64_t Next();
    // Uniform in [0, 1).
    static float Value();
    // Uniform float in [min, max).
    static float Range(float min, float max);
    // Uniform integer in [min, max) (max exclusive); min when max <= min.
    static int Range(int min, int max);
};

}  // namespace engine
