#pragma once
// The game's random source: one generator per process, seeded with a fixed number until a run
// seeds it, so runs repeat.

#include <cstdint>
#include <random>

namespace extensions {

class Random {
public:
    // What a process draws from until it is seeded.
    static constexpr std::uint32_t kDefaultSeed = 1;

    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform in [min, max).
    static int Range(int min, int max);
    // 64 uniform bits, for identifiers.
    static std::uint64_t Bits64();
    // Seeds every random source of a run from one number: the game's draws here and the tweens'
    // shake, each with its own stream.
    static void Seed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

}  // namespace extensions
