// Deferred destruction: marked now, hooks and freeing at the end of the frame.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::Probe;

using DestroyTest = EngineTest;

// What the self-destructing component could still see after marking itself. Kept outside the
// component, which is freed at the end of the frame.
struct Sightings {
    // The three defaults are the opposite of what the test expects, so a LateUpdate that did not
    // run would fail the checks instead of passing by accident.
    bool foundSelfInLateUpdate = false;
    bool objectAliveInLateUpdate = true;
    int lateUpdates = 0;
};

// Marks its own object in Update and looks around again in LateUpdate of the same frame, so what
// it records is the state between the mark and the destroy pass.
class SelfDestructor : public Component {
public:
    explicit SelfDestructor(Sightings* seen) : seen_(seen) {}

protected:
    void Update() override { GameObject::Destroy(&gameObject()); }
    void LateUpdate() override {
        ++seen_->lateUpdates;
        // The mark sits on the object and not on this component, so the lookup still finds it. A
        // component that is marked itself is skipped, as
        // DestroyingAComponentLeavesItsObjectAndNeighbours shows.
        seen_->foundSelfInLateUpdate = gameObject().GetComponent<SelfDestructor>() == this;
        seen_->objectAliveInLateUpdate = gameObject().alive();
    }

private:
    // Not owned; it must outlive the component. The test keeps the Sightings on its stack and
    // reads them after the Step that frees the component.
    Sightings* seen_;
};

TEST_F(DestroyTest, ADestroyedObjectStaysReachableDuringTheFrameAndIsGoneAfterIt) {
    Sightings seen;
    auto& object = GameObject::Create("object");
    auto& self = object.AddComponent<SelfDestructor>(&seen);
    // The refs are taken before Step because the plain references `object` and `self` dangle after
    // it; from then on the test looks only at the refs, the sightings and the scene.
    Ref<GameObject> objectRef(&object);
    Ref<SelfDestructor> componentRef(&self);

    Step();
    EXPECT_EQ(seen.lateUpdates, 1);
    EXPECT_TRUE(seen.foundSelfInLateUpdate);
    EXPECT_FALSE(seen.objectAliveInLateUpdate) << "marked, though still there";
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(engine.scenes().persistentScene().rootCount(), 0u);
}

TEST_F(DestroyTest, RefsStayValidUntilTheDestroyPassAndThenGoNull) {
    auto& object = GameObject::Create("object");
    auto& probe = object.AddComponent<Probe>(&journal, "p");
    Ref<GameObject> objectRef(&object);
    Ref<Probe> probeRef(&probe);
    Ref<Probe> empty;

    GameObject::Destroy(&object);
    GameObject::Destroy(&object);  // twice is once
    // Destroy has only set a mark here, so both refs still give the old addresses while alive()
    // already answers false.
    EXPECT_EQ(objectRef.get(), &object);
    EXPECT_EQ(probeRef.get(), &probe);
    EXPECT_FALSE(object.alive());
    EXPECT_FALSE(empty);

    journal.clear();
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    // A ref emptied by destruction and one that was not set in the first place compare equal, both
    // being null.
    EXPECT_TRUE(probeRef == empty);
    // The clear above dropped Awake and OnEnable, which ran inside AddComponent. Start follows in
    // Step although the object is already marked, because the destroy pass comes last in the
    // frame.
    EXPECT_EQ(journal, (Journal{"p.Start", "p.OnDisable", "p.OnDestroy"})) << "Start still ran in its frame";
}

TEST_F(DestroyTest, OnDestroyRunsOnlyForAwokenComponents) {
    auto& sleeping = GameObject::Create("sleeping");
    sleeping.SetActive(false);
    // The object is already inactive when the probe is added, so Awake does not run, and without
    // Awake there is no OnDestroy.
    sleeping.AddComponent<Probe>(&journal, "never-awoken");
    auto& awake = GameObject::Create("awake");
    // This one wakes inside AddComponent and is disabled right after. Its OnDisable is therefore
    // already delivered, and cleared from the journal, before the destruction.
    awake.AddComponent<Probe>(&journal, "disabled").SetEnabled(false);
    journal.clear();

    GameObject::Destroy(&sleeping);
    GameObject::Destroy(&awake);
    Step();
    EXPECT_EQ(journal, (Journal{"disabled.OnDestroy"})) << "no OnDisable either: it was not enabled";
}

TEST_F(DestroyTest, DestroyingAParentDestroysItsChildren) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent);
    auto& grandchild = GameObject::Create("grandchild", &child);
    parent.AddComponent<Probe>(&journal, "parent");
    grandchild.AddComponent<Probe>(&journal, "grandchild");
    // Switching it off delivers its OnDisable before the journal is cleared, which is why only
    // OnDestroy is left for it at the end.
    grandchild.SetActive(false);  // awoken, then switched off
    Ref<GameObject> childRef(&child), grandchildRef(&grandchild);
    Step();
    journal.clear();

    GameObject::Destroy(&parent);
    // alive() reports the object's own mark and does not look up the parent chain; the descendants
    // are taken along when the pass reaches the parent.
    EXPECT_TRUE(child.alive()) << "only the root of the destruction is marked";
    Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "parent.OnDestroy", "grandchild.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObjectAndNeighbours) {
    auto& object = GameObject::Create("object");
    auto& first = object.AddComponent<Probe>(&journal, "first");
    auto& second = object.AddComponent<Probe>(&journal, "second");
    Ref<Probe> firstRef(&first);
    Step();
    journal.clear();

    GameObject::Destroy(&first);
    EXPECT_FALSE(first.alive());
    // `first` was added earlier and would win the lookup if marked components were not skipped.
    EXPECT_EQ(object.GetComponent<Probe>(), &second) << "a marked component is no longer found";
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(object.alive());
    EXPECT_EQ(object.components().size(), 1u);
    // One update from the Step before the destruction and one from the Step that removes its
    // neighbour: losing `first` costs `second` no frame.
    EXPECT_EQ(second.updates, 2);
    EXPECT_EQ(journal, (Journal{"first.OnDisable", "first.OnDestroy"}));
}

// Takes another object down with it; the link is weak, as the partner may already be gone.
class Chained : public Component {
public:
    Ref<GameObject> partner;

protected:
    void OnDestroy() override { GameObject::Destroy(partner.get()); }
};

// Destroying `a` runs its OnDestroy, which marks `b` while the pass is under way; the hook of `b`
// then names `a` again, which is already being destroyed. One Step has to clear both, so the pass
// must pick up marks made while it runs and still come to an end.
TEST_F(DestroyTest, ADestroyQueuedFromOnDestroyHappensInTheSamePass) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    a.AddComponent<Chained>().partner = &b;
    b.AddComponent<Chained>().partner = &a;  // and back: must not loop
    Ref<GameObject> bRef(&b);

    GameObject::Destroy(&a);
    Step();
    EXPECT_FALSE(bRef);
    EXPECT_EQ(engine.scenes().persistentScene().rootCount(), 0u);
}

}  // namespace
}  // namespace engine
