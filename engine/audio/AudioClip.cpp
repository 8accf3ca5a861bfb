/*
 * Measures a clip in whole frames and seconds, and builds a sine tone as a new mono clip. The
 * length rests on the frame count, so a clip without channels lasts 0 seconds.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {

std::size_t AudioClip::frameCount() const {
    // Integer division drops an incomplete last frame: 5 samples in 2 channels are 2 frames.
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
}

float AudioClip::length() const {
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(frameCount()) / sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequencyHz, float seconds,
                                           int sampleRate) {
    // The negated comparisons also reject NaN, which a plain <= 0 test would let through.
    if (!(frequencyHz > 0) || !(seconds > 0) || sampleRate <= 0)
        throw std::invalid_argument("AudioClip::Tone: frequency, length and sample rate must be positive");
    constexpr float kAmplitude = 0.5f;
    constexpr float kRampSeconds = 0.005f;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = 1;
    const auto frames = static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * sampleRate));
    // At 48000 Hz the ramp is about 240 frames, but a tone of 480 frames gets 120, a quarter of
    // its length. The floor of 1 keeps the envelope's divisor above zero.
    const double ramp = std::max(1.0, std::min<double>(kRampSeconds * sampleRate, frames / 4.0));
    clip->samples.resize(frames);
    const double phaseStep = 2.0 * std::numbers::pi * frequencyHz / sampleRate;
    for (std::size_t i = 0; i < frames; ++i) {
        const double fromEdge = static_cast<double>(std::min(i, frames - 1 - i));
        const double envelope =
            fromEdge >= ramp ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * fromEdge / ramp);
        clip->samples[i] =
            static_cast<float>(kAmplitude * envelope * std::sin(phaseStep * static_cast<double>(i)));
    }
    return clip;
}

}  // namespace engine
