// Tweens linked to the component they animate: they die with it, and may hold while its object
// is inactive. Run under the sanitizers: a write after the component is gone is a use-after-free.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;

// alpha starts at 0 and FadeIn takes it to 1 in one second, so its value reads as the seconds the
// tween has run.
struct Faded : Component {
    float alpha = 0;
    TweenPtr FadeIn(bool pauseWhileInactive) {
        auto tween = Tweens::To([this] { return alpha; }, [this](float a) { alpha = a; }, 1.0f, 1.0f);
        // Both lambdas above hold a bare this, which keeps nothing alive. The link is what ends
        // the tween with the component, before another write can go through that pointer.
        tween->SetLink(*this, pauseWhileInactive);
        return tween;
    }
};

TEST_F(EngineTest, ALinkedTweenIsKilledWhenItsComponentIsDestroyed) {
    auto& faded = GameObject::Create("faded").AddComponent<Faded>();
    int kills = 0;
    auto tween = faded.FadeIn(false);
    tween->OnKill([&] { ++kills; }).OnComplete([] { FAIL() << "a killed link does not complete"; });
    Step(6);
    EXPECT_GT(faded.alpha, 0.0f);
    EXPECT_EQ(tween->Target(), &faded) << "the link is the target too, for Kill by target";

    // Six frames leave the one-second fade unfinished, so it is this destruction that ends it. The
    // 60 frames that follow would carry a surviving tween past its end and into the failing
    // completion handler.
    GameObject::Destroy(&faded);
    Step(60);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(kills, 1);
}

// Fifteen frames bring alpha to about 0.25. Over the next 60 the holding tween stays there, while
// the other runs on to 1. The 0.02 tolerance leaves room for one frame of a 60-frame second, about
// 0.017.
TEST_F(EngineTest, ALinkedTweenHoldsWhileItsObjectIsInactiveOnlyIfAsked) {
    struct Case {
        bool pauseWhileInactive;
        float alphaAfterInactiveSecond;
    };
    for (const Case c : {Case{true, 0.25f}, Case{false, 1.0f}}) {
        auto& object = GameObject::Create("faded");
        auto& faded = object.AddComponent<Faded>();
        auto tween = faded.FadeIn(c.pauseWhileInactive);
        Step(15);
        object.SetActive(false);
        Step(60);
        EXPECT_NEAR(faded.alpha, c.alphaAfterInactiveSecond, 0.02f) << c.pauseWhileInactive;
        object.SetActive(true);
        Step(60);
        EXPECT_FLOAT_EQ(faded.alpha, 1.0f);
        GameObject::Destroy(&object);
        Step();
    }
}

// Every way of making a tween for a component links it: destroying the component kills the
// tween before it writes through what it captured again.
TEST_F(EngineTest, TweensMadeForAComponentDieWithIt) {
    using Make = TweenPtr (*)(Faded&);
    const std::pair<const char*, Make> makers[] = {
        {"To",
         [](Faded& f) {
             return OwnedTweens(f).To([&f] { return f.alpha; }, [&f](float a) { f.alpha = a; }, 1.0f, 1.0f);
         }},
        {"FromTo",
         [](Faded& f) { return OwnedTweens(f).FromTo([&f](float a) { f.alpha = a; }, 0.0f, 1.0f, 1.0f); }},
        {"DelayedCall", [](Faded& f) { return OwnedTweens(f).DelayedCall(0.5f, [&f] { f.alpha = 1.0f; }); }},
        {"Punch",
         [](Faded& f) {
             return OwnedTweens(f).Punch([&f] { return f.alpha; }, [&f](float a) { f.alpha = a; }, 1.0f,
                                         1.0f);
         }},
        {"Shake",
         [](Faded& f) {
             return OwnedTweens(f).Shake([&f] { return f.alpha; }, [&f](float a) { f.alpha = a; }, 1.0f,
                                         1.0f);
         }},
        {"Path",
         [](Faded& f) {
             // The path starts at the origin and has one waypoint at (1, 1, 1). Its x goes into
             // alpha, so this maker writes to the component too.
             return OwnedTweens(f).Path([] { return glm::vec3(0); }, [&f](glm::vec3 p) { f.alpha = p.x; },
                                        std::vector<glm::vec3>{glm::vec3(1)}, 1.0f);
         }},
        {"Sequence",
         [](Faded& f) {
             // Only the sequence is linked. The step appended to it comes from plain Tweens and
             // captures f as well, so killing the sequence has to stop its step too.
             auto sequence = OwnedTweens(f).Sequence();
             sequence->Append(Tweens::FromTo([&f](float a) { f.alpha = a; }, 0.0f, 1.0f, 1.0f));
             return TweenPtr(sequence);
         }},
    };
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        auto& faded = GameObject::Create("faded").AddComponent<Faded>();
        auto tween = make(faded);
        // Short enough that none of the tweens is done, not even the half-second call, so the kill
        // comes from the destruction below.
        Step(6);
        GameObject::Destroy(&faded);
        Step(60);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(engine.tweens().ActiveCount(), 0u);
    }
}

}  // namespace
}  // namespace engine
