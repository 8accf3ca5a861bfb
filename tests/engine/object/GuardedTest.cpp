// Callbacks that may answer after their owner is gone run only while it lives.

#include "engine/object/Guarded.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;

struct Reviver : Component {
    std::vector<bool> answers;
    std::function<void(bool)> AskForAnAd() {
        return Guarded(this, [this](bool rewarded) { answers.push_back(rewarded); });
    }
};

TEST_F(EngineTest, AGuardedCallbackRunsWhileItsOwnerLivesAndIsIgnoredAfter) {
    auto& reviver = GameObject::Create("level").AddComponent<Reviver>();
    auto answer = reviver.AskForAnAd();
    auto late = reviver.AskForAnAd();
    answer(true);
    EXPECT_EQ(reviver.answers, (std::vector<bool>{true}));

    GameObject::Destroy(&reviver.gameObject());
    Step();
    late(false);  // the level is gone: nothing runs, nothing is touched
    SUCCEED();
}

}  // namespace
}  // namespace engine
