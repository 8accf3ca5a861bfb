#pragma once
// Shared set-up for the tween tests: a runner installed as Current and one float to animate.

#include <gtest/gtest.h>

#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace engine {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = TweenRunner::Current();
        TweenRunner::SetCurrent(&runner);
    }
    void TearDown() override { TweenRunner::SetCurrent(previous_); }

    // Advances `times` frames of `dt`, scaled and unscaled alike.
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) runner.Update(dt, dt);
    }

    // A tween of `value` that counts its writes.
    TweenPtr ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; },
                          [this](float v) {
                              value = v;
                              ++writes;
                          },
                          end, duration);
    }

    TweenRunner runner;
    float value = 0.0f;
    int writes = 0;

private:
    TweenRunner* previous_ = nullptr;
};

}  // namespace engine
