#pragma once

#include "engine/object/GameObject.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "tests/engine/core/EngineFixture.h"

namespace kit_tests {

// A live engine (with empty helper caches, as every fresh process state), and a frame stepper in seconds.
class AnimationTest : public engine::testing::EngineTest {
protected:
    // Steps whole frames of 1/60 s until `seconds` have passed.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static engine::GameObject& Make(const char* name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::CreateUI(name, parent);
    }
};

}  // namespace kit_tests
