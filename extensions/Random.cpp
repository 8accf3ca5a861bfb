/*
 * Serves every draw from one Mersenne Twister, seeded from random_device on first use until Seed
 * restarts it.
 */
#include "extensions/Random.h"

namespace extensions {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // This distribution includes both ends, hence max - 1.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

}  // namespace extensions
