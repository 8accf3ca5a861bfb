#include "frontend/sdl/PropSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace catnook::frontend {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A fixed generator: the same sound every start.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass: `amount` near 1 keeps only the low end.
struct LowPass {
    float amount;
    float value = 0;
    float operator()(float in) { return value += (1 - amount) * (in - value); }
};

std::shared_ptr<engine::AudioClip> ToClip(const std::string& name, int rate, std::vector<float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // Under full scale: the mixer clamps, which would crackle.
    if (peak > 0)
        for (float& s : samples) s *= 0.8f / peak;
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = 1;
    clip->samples = std::move(samples);
    return clip;
}

// Stick and slip of a hinge: pulses whose rate glides up and down, each ringing a wooden body.
std::vector<float> Creak(int rate) {
    std::vector<float> out(static_cast<std::size_t>(0.55f * static_cast<float>(rate)), 0.0f);
    float phase = 0;
    float ring = 0, ringVelocity = 0;
    const float body = kTwoPi * 620.0f / static_cast<float>(rate);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(n) / static_cast<float>(rate);
        const float pulseHz = 45.0f + 55.0f * std::sin(std::numbers::pi_v<float> * t / 0.55f);
        phase += pulseHz / static_cast<float>(rate);
        float kick = 0;
        if (phase >= 1) {
            phase -= 1;
            kick = 1;
        }
        // A damped resonator struck by each pulse.
        ringVelocity += kick * 0.4f - body * body * ring - 0.004f * ringVelocity;
        ring += ringVelocity;
        const float envelope = std::min({1.0f, t / 0.03f, (0.55f - t) / 0.08f});
        out[n] = ring * std::max(0.0f, envelope);
    }
    return out;
}

// Leaves or cloth brushed: bright noise in a few quick swells with crackles on top.
std::vector<float> Rustle(int rate) {
    std::vector<float> out(static_cast<std::size_t>(0.45f * static_cast<float>(rate)), 0.0f);
    Noise noise(0x5eed);
    LowPass body{0.6f}, below{0.98f};
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(n) / static_cast<float>(rate);
        const float swell = 0.5f + 0.5f * std::sin(kTwoPi * 9.0f * t);
        const float envelope = std::min(1.0f, t / 0.02f) * std::exp(-t * 5.0f);
        const float white = noise.Next();
        // High-passed: the noise less its own low end.
        const float hiss = body(white) - below(white);
        const float crackle = noise.Next() > 0.985f ? noise.Next() : 0.0f;
        out[n] = envelope * (swell * hiss + 0.5f * crackle);
    }
    return out;
}

// Cloth caught by the wind: two soft low whooshes.
std::vector<float> Flap(int rate) {
    std::vector<float> out(static_cast<std::size_t>(0.4f * static_cast<float>(rate)), 0.0f);
    Noise noise(0xf1a9);
    LowPass low{0.93f};
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(n) / static_cast<float>(rate);
        float envelope = 0;
        for (float at : {0.0f, 0.17f})
            if (t >= at) envelope += std::exp(-(t - at) * 22.0f) * std::min(1.0f, (t - at) / 0.01f);
        out[n] = envelope * low(noise.Next()) * (1 + 0.3f * std::sin(kTwoPi * 70.0f * t));
    }
    return out;
}

// A lid falling shut: a falling low knock, a wooden ring and a click of noise on the hit.
std::vector<float> Thud(int rate) {
    std::vector<float> out(static_cast<std::size_t>(0.3f * static_cast<float>(rate)), 0.0f);
    Noise noise(0x7d0d);
    float phase = 0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const float t = static_cast<float>(n) / static_cast<float>(rate);
        phase += kTwoPi * (70.0f + 90.0f * std::exp(-t * 25.0f)) / static_cast<float>(rate);
        out[n] = std::sin(phase) * std::exp(-t * 16.0f) +
                 0.35f * std::sin(kTwoPi * 410.0f * t) * std::exp(-t * 35.0f) +
                 0.3f * noise.Next() * std::exp(-t * 120.0f);
    }
    return out;
}

}  // namespace

std::shared_ptr<engine::AudioClip> PropSounds::Make(const std::string& name, int sampleRate) {
    if (name == "PropCreak") return ToClip(name, sampleRate, Creak(sampleRate));
    if (name == "PropRustle") return ToClip(name, sampleRate, Rustle(sampleRate));
    if (name == "PropFlap") return ToClip(name, sampleRate, Flap(sampleRate));
    if (name == "PropThud") return ToClip(name, sampleRate, Thud(sampleRate));
    return nullptr;
}

}  // namespace catnook::frontend
