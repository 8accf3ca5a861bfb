#pragma once
// The game's random source: one generator per process, seedable so runs can be repeated.

#include <cstdint>
#include <random>

namespace extensions {

class Random {
public:
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform in [min, max).
    static int Range(int min, int max);
    static void Seed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

}  // namespace extensions
