/*
 * One process-wide state feeds every draw: Seed fills it, Next advances it, and Value and both
 * Range overloads derive from Next, so results depend on call order.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

std::uint64_t gState[4];
std::uint64_t gSeed = 0;

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Seeds during static initialization, because an all-zero state would make Next return 0 forever.
struct AutoSeed {
    AutoSeed() { Random::Seed(Random::kDefaultSeed); }
} gAutoSeed;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // Saved first, since SplitMix advances `seed` in place on each call below.
    gSeed = seed;
    for (auto& s : gState) s = SplitMix(seed);
}

std::uint64_t Random::CurrentSeed() {
    return gSeed;
}

std::uint64_t Random::Next() {
    const std::uint64_t result = Rotl(gState[1] * 5, 7) * 9;
    const std::uint64_t t = gState[1] << 17;
    gState[2] ^= gState[0];
    gState[3] ^= gState[1];
    gState[1] ^= gState[2];
    gState[0] ^= gState[3];
    gState[2] ^= t;
    gState[3] = Rotl(gState[3], 45);
    return result;
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty range consumes no draw.
    if (max <= min) return min;
    // Widened first, as max - min can overflow int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
