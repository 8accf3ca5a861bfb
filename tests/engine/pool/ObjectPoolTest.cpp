/*
 * Checks that the pool hands out instances built from registered prefabs, takes them back as
 * inactive objects and reuses them for the same prefab. An instance goes from Spawn to Despawn, at
 * once or after a delay in game time, then waits in the idle count of its prefab until the next
 * Spawn. The tests follow it by address, by its hooks in the shared journal, and through refs
 * where the object may be freed. Destruction cuts across this cycle: marked or freed instances
 * must not come back from Spawn.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::Probe;

class ObjectPoolTest : public EngineTest {
protected:
    // The builders fill the root of a new instance. "Sparkle" carries a probe, so building and
    // reuse can be told apart in the journal; "Paw" is empty and leaves no entries there.
    ObjectPoolTest() {
        engine.resources().RegisterPrefab(
            "Sparkle", [this](GameObject& root) { root.AddComponent<Probe>(&journal, "sparkle"); });
        engine.resources().RegisterPrefab("Paw", [](GameObject&) {});
    }
    ObjectPool& pool() { return engine.pool(); }
    GameObject* Spawn(const char* prefab = "Sparkle", glm::vec3 at = {}) {
        return pool().Spawn(prefab, at, kNoTurn);
    }

    // glm's constructor takes w first, so this is the identity rotation.
    static constexpr glm::quat kNoTurn{1, 0, 0, 0};
};

TEST_F(ObjectPoolTest, ADespawnedInstanceIsReusedByTheNextSpawnOfItsPrefab) {
    auto& parent = GameObject::Create("parent");
    // Far from the origin, to tell world from local placement: taken as a local position, x = 1
    // would end up at 101.
    parent.transform().localPosition = {100, 0, 0};
    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0, 0, 1));
    GameObject* first = pool().Spawn("Sparkle", {1, 2, 3}, turned, &parent);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &parent);
    EXPECT_NEAR(first->transform().position().x, 1.0f, 1e-4f) << "placed in world space";
    EXPECT_NEAR(glm::dot(first->transform().rotation(), turned), 1.0f, 1e-5f);
    EXPECT_TRUE(pool().IsSpawned(first));

    pool().Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(pool().IsSpawned(first));
    EXPECT_EQ(pool().IdleCount("Sparkle"), 1u);
    GameObject* paw = Spawn("Paw");
    EXPECT_NE(paw, first) << "an idle instance of another prefab is not taken";
    EXPECT_EQ(pool().IdleCount("Sparkle"), 1u);

    GameObject* second = Spawn("Sparkle", {7, 8, 9});
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->parent(), nullptr) << "spawned at the root this time";
    EXPECT_NEAR(second->transform().position().x, 7.0f, 1e-4f);
    EXPECT_EQ(pool().IdleCount("Sparkle"), 0u);
    // One Awake for two spawns shows that the object was switched off and on again, not rebuilt.
    EXPECT_EQ(journal,
              (Journal{"sparkle.Awake", "sparkle.OnEnable", "sparkle.OnDisable", "sparkle.OnEnable"}));

    EXPECT_NE(Spawn("Sparkle"), first) << "none idle: a new one is built";
}

TEST_F(ObjectPoolTest, ADelayedDespawnWaitsForScaledGameTime) {
    GameObject* sparkle = Spawn();
    pool().Despawn(sparkle, 1.0f);
    // Three steps of 0.25 make 0.75, short of the delay of 1. The ten paused steps add 0 instead
    // of 2.5, and the one after them reaches exactly 1.
    Step(3, 0.25f);
    EXPECT_TRUE(pool().IsSpawned(sparkle));
    Time::SetTimeScale(0.0f);
    Step(10, 0.25f);
    EXPECT_TRUE(pool().IsSpawned(sparkle)) << "paused game time holds it";
    Time::SetTimeScale(1.0f);
    Step(1, 0.25f);
    EXPECT_FALSE(pool().IsSpawned(sparkle));
    EXPECT_FALSE(sparkle->activeSelf());

    // A second entry in the idle list would let two later spawns receive the same object, so the
    // count must stay at 1.
    pool().Despawn(sparkle, 0.0f);  // no delay, and already idle: nothing happens
    EXPECT_EQ(pool().IdleCount("Sparkle"), 1u);
}

TEST_F(ObjectPoolTest, AStaleDelayedDespawnDoesNotHitTheInstanceOnceSpawnedAgain) {
    GameObject* sparkle = Spawn();
    pool().Despawn(sparkle, 1.0f);
    pool().Despawn(sparkle);  // returned early, e.g. the level ended
    GameObject* again = Spawn();
    ASSERT_EQ(again, sparkle);

    // Eight steps of 0.25 make 2, well past the old delay of 1. The address is the same in both
    // uses, so the pool cannot rely on the pointer alone to match a timer to its use.
    Step(8, 0.25f);
    EXPECT_TRUE(pool().IsSpawned(again)) << "the old timer belonged to the previous use";
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(ObjectPoolTest, AnIdleInstanceMarkedForDestructionIsNotHandedOut) {
    Ref<GameObject> doomed(Spawn());
    pool().Despawn(doomed.get());
    GameObject::Destroy(doomed.get());  // still there until the end of the frame

    // The doomed object is still in memory and idle, so the pool has to look at its mark; handing
    // it out would give the caller an object that is gone after the frame.
    Ref<GameObject> spawned(Spawn());
    EXPECT_NE(spawned.get(), doomed.get());
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(spawned) << "what Spawn returned outlives the frame";
}

TEST_F(ObjectPoolTest, InstancesDestroyedWithTheirSceneAreNotReused) {
    engine.registry().Register("Level", [](Scene&) {});
    engine.scenes().LoadScene("Level");
    // The Step lets the load happen before spawning, so that the instance belongs to the loaded
    // scene and not to the persistent one.
    Step();
    Ref<GameObject> old(Spawn());
    EXPECT_EQ(old->scene(), engine.scenes().GetActiveScene());
    pool().Despawn(old.get());
    EXPECT_EQ(pool().IdleCount("Sparkle"), 1u);

    // Loading the scene again replaces it and destroys what it held, the idle instance included.
    // The pool must then stop counting it and build a new one.
    engine.scenes().LoadScene("Level");
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(pool().IdleCount("Sparkle"), 0u);
    GameObject* fresh = Spawn();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(fresh->scene(), engine.scenes().GetActiveScene());
}

TEST_F(ObjectPoolTest, ForeignObjectsAndUnknownPrefabsAreReported) {
    auto& stray = GameObject::Create("stray");
    Ref<GameObject> strayRef(&stray);
    // The object is marked here and freed by the Step below, so only the ref may be asked about it
    // afterwards.
    pool().Despawn(&stray);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "stray"));
    Step();
    EXPECT_FALSE(strayRef) << "an object the pool never made is destroyed instead";

    EXPECT_EQ(Spawn("Unicorn"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Unicorn"));
}

}  // namespace
}  // namespace engine
