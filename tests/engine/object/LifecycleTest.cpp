// Which hooks a component gets, and when, as objects and components are switched on and off.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::Probe;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, AwakeComesOnceWhenFirstActiveEvenForADisabledComponent) {
    auto& parent = GameObject::Create("parent");
    parent.SetActive(false);
    auto& child = GameObject::Create("child", &parent);
    child.AddComponent<Probe>(&journal, "on");
    child.AddComponent<Probe>(&journal, "off").SetEnabled(false);
    EXPECT_TRUE(journal.empty()) << "nothing is awoken under an inactive parent";

    parent.SetActive(true);
    // Hooks go component by component in the order they were added, so OnEnable of "on" precedes
    // Awake of "off". The disabled one is awoken all the same but gets no OnEnable.
    EXPECT_EQ(journal, (Journal{"on.Awake", "on.OnEnable", "off.Awake"}));

    journal.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    child.SetActive(false);
    // The parent going off and on gives the first two entries and the child going off the third.
    // "off" adds none, as its effective state stays disabled throughout.
    EXPECT_EQ(journal, (Journal{"on.OnDisable", "on.OnEnable", "on.OnDisable"})) << "no second Awake";
}

TEST_F(LifecycleTest, SetEnabledDeliversOnEnableAndOnDisableOnlyWhileTheObjectIsActive) {
    auto& object = GameObject::Create("object");
    auto& probe = object.AddComponent<Probe>(&journal, "p");
    journal.clear();

    probe.SetEnabled(false);
    probe.SetEnabled(false);  // no change, no hook
    probe.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "p.OnEnable"}));

    journal.clear();
    // This delivers the single OnDisable. The toggles after it end on disabled, so that the later
    // activation has nothing to enable.
    object.SetActive(false);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    probe.SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable"})) << "toggling on an inactive object is silent";
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnDisable"})) << "still disabled, so no OnEnable";
    EXPECT_FALSE(probe.isActiveAndEnabled());
}

TEST_F(LifecycleTest, AddingAComponentToAnInactiveObjectWaitsForActivation) {
    auto& object = GameObject::Create("object");
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(&journal, "p");
    // Toggling before Awake must not leave anything behind: neither a hook now nor a doubled one
    // on activation.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Step();
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.Start"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    // The third argument makes the probe write its Update and LateUpdate to the journal as well;
    // the other tests leave it out and read the counters.
    auto& probe = GameObject::Create("object").AddComponent<Probe>(&journal, "p", true);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"})) << "no Start before a frame runs";

    Step(2);
    // Start falls in the same frame as the first Update, directly before it, and the second frame
    // has no Start.
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.Update",
                                "p.LateUpdate"}));

    journal.clear();
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "p.OnEnable", "p.Update", "p.LateUpdate"}))
        << "no second Start";
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsOnlyOnceEnabled) {
    auto& probe = GameObject::Create("object").AddComponent<Probe>(&journal, "p");
    probe.SetEnabled(false);
    // The pending Start has to outlast these frames: it is neither delivered to a disabled
    // component nor dropped.
    Step(3);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    EXPECT_EQ(probe.updates, 0);

    probe.SetEnabled(true);
    Step();
    EXPECT_EQ(journal.back(), "p.Start");
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(LifecycleTest, UpdateAndLateUpdateRunOnlyWhileActiveAndEnabled) {
    struct Case {
        const char* what;
        // Flips one of three switches that must each be on for a component to update: its own, its
        // object's, or that of the object's parent. The unused parameters let one loop drive all
        // three.
        std::function<void(GameObject& parent, GameObject& self, Component& c, bool on)> toggle;
    };
    const Case cases[] = {
        {"component enabled", [](GameObject&, GameObject&, Component& c, bool on) { c.SetEnabled(on); }},
        {"object active", [](GameObject&, GameObject& self, Component&, bool on) { self.SetActive(on); }},
        {"parent active", [](GameObject& parent, GameObject&, Component&, bool on) { parent.SetActive(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& parent = GameObject::Create("parent");
        auto& self = GameObject::Create("self", &parent);
        auto& probe = self.AddComponent<Probe>(nullptr, "p");
        Step(2);
        c.toggle(parent, self, probe, false);
        Step(3);
        // Two frames ran before the switch went off; the three frames with it off add nothing, and
        // the single frame after switching back makes it 3.
        EXPECT_EQ(probe.updates, 2);
        EXPECT_EQ(probe.lateUpdates, 2);
        c.toggle(parent, self, probe, true);
        Step();
        EXPECT_EQ(probe.updates, 3);
        EXPECT_EQ(probe.lateUpdates, 3);
        // Takes `self` and its probe along, so the next case starts without leftovers.
        GameObject::Destroy(&parent);
        Step();
    }
}

TEST_F(LifecycleTest, AComponentDisabledByANeighbourDuringUpdateMissesThatFramesLateUpdate) {
    struct Disabler : Component {
        // Filled in after AddComponent, since the target is added later. That order matters: the
        // disabler must update before its target for the target to miss this very frame.
        Component* target = nullptr;
        void Update() override { target->SetEnabled(false); }
    };
    auto& object = GameObject::Create("object");
    auto& first = object.AddComponent<Disabler>();
    auto& second = object.AddComponent<Probe>(nullptr, "second");
    auto& third = object.AddComponent<Probe>(nullptr, "third");
    first.target = &second;
    Step();
    EXPECT_EQ(second.updates, 0);
    EXPECT_EQ(second.lateUpdates, 0);
    // If disabling `second` removed it from the list at once, `third` would move into its place
    // and the running loop would step over it.
    EXPECT_EQ(third.updates, 1) << "the list was not shifted under the loop";
    EXPECT_EQ(third.lateUpdates, 1);
}

// Hides its object as soon as it wakes, as a pop-up kept for later does.
class HideOnAwake : public Component {
protected:
    void Awake() override { gameObject().SetActive(false); }
};

TEST_F(LifecycleTest, DeactivatingInAwakeKeepsTheRestOfTheObjectAsleep) {
    auto& popup = GameObject::Create("popup");
    // Inactive first, so that Awake waits until the sibling and the child are in place. On an
    // active object it would run inside AddComponent, before there was anything to keep asleep.
    popup.SetActive(false);
    popup.AddComponent<HideOnAwake>();
    auto& sibling = popup.AddComponent<Probe>(&journal, "sibling");
    auto& child = GameObject::Create("child", &popup).AddComponent<Probe>(&journal, "child");

    // The hook calls SetActive(false) while this SetActive(true) is still waking components. The
    // outer call has to notice the change and stop, both for the rest of the object and for its
    // children.
    popup.SetActive(true);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_TRUE(journal.empty()) << "the object went inactive before the others woke";
    Step(2);
    EXPECT_EQ(sibling.updates, 0);
    EXPECT_EQ(child.updates, 0);
    // Checks that the interrupted activation leaves no component counted as active, HideOnAwake
    // included.
    EXPECT_EQ(engine.activeComponentCount(), 0u);
}

TEST_F(LifecycleTest, AComponentAddedFromAwakeGetsItsHooksOnce) {
    struct Spawner : Component {
        Journal* journal = nullptr;
        // Adds to the component list while the engine is walking it to wake the object. The new
        // probe could be woken by AddComponent and again by the walk, so the journal must show its
        // hooks once.
        void Awake() override { gameObject().AddComponent<Probe>(journal, "added"); }
    };
    auto& object = GameObject::Create("object");
    object.SetActive(false);
    // Awake reads `journal`, so the object is kept inactive until the field is set.
    object.AddComponent<Spawner>().journal = &journal;
    object.SetActive(true);
    Step();
    EXPECT_EQ(journal, (Journal{"added.Awake", "added.OnEnable", "added.Start"}));
    EXPECT_EQ(object.components().size(), 2u);
}

}  // namespace
}  // namespace engine
