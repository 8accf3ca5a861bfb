/*
 * Draws numbers from one Mersenne Twister shared by the whole process. Both Range overloads and
 * Bits64 advance the same generator, so an added or removed draw shifts every later result. Seed
 * restarts it and the tween shake together.
 */
#include "extensions/Random.h"

#include <array>

#include "engine/core/ProcessState.h"
#include "engine/tween/Tweens.h"

namespace extensions {

namespace {
const bool registered = engine::ProcessState::Register(engine::ProcessState::Layer::Kit,
                                                       [] { Random::Seed(Random::kDefaultSeed); });
}  // namespace

std::mt19937& Random::Generator() {
    // Built on first use, so static initialisers elsewhere can draw regardless of initialisation
    // order.
    static std::mt19937 generator{kDefaultSeed};
    return generator;
}

float Random::Range(float min, float max) {
    if (max < min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The standard distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

std::uint64_t Random::Bits64() {
    // Drawn in its own statement to fix which draw becomes the high half, and widened to 64 bits
    // so the shift by 32 is valid.
    const std::uint64_t high = Generator()();
    return (high << 32) | Generator()();
}

void Random::Seed(std::uint32_t seed) {
    // Two unrelated streams from one number, the same with every standard library.
    std::seed_seq sequence{seed};
    std::array<std::uint32_t, 2> streams{};
    sequence.generate(streams.begin(), streams.end());
    Generator().seed(streams[0]);
    engine::Tweens::SeedShake(streams[1]);
}

}  // namespace extensions
