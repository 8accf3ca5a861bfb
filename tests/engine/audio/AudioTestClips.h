#pragma once
// Clips whose samples make mixer output easy to predict.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

// Every frame holds the same value per channel.
inline std::shared_ptr<AudioClip> ConstantClip(std::vector<float> frame, int frames, int sampleRate = 48000) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = sampleRate;
    clip->channels = static_cast<int>(frame.size());
    for (int i = 0; i < frames; ++i) clip->samples.insert(clip->samples.end(), frame.begin(), frame.end());
    return clip;
}

// Mono, sample i = i * step.
inline std::shared_ptr<AudioClip> RampClip(int frames, float step) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < frames; ++i) clip->samples.push_back(static_cast<float>(i) * step);
    return clip;
}

}  // namespace engine::testing
