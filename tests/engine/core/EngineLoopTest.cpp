/*
 * Runs whole engine frames and checks what happens in them and in which order. Components, a
 * routine, a tween and an input listener write to one shared journal, which is then compared as an
 * exact list. Most tests use the fixture's engine, but those about an engine's lifetime create
 * their own in an inner scope, because only one may exist at a time. The last test makes each
 * lifecycle hook throw in turn and checks that the frame carries on.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::LogCapture;
using testing::Probe;

// Waits before its first entry, so it writes nothing when started. The loop has no end of its own,
// and the journal must outlive the routine.
Routine<> NoteEveryFrame(Journal* journal) {
    for (;;) {
        co_await NextFrame();
        journal->push_back("routine");
    }
}

TEST_F(EngineTest, AFrameRunsItsStagesInOrder) {
    auto& a = GameObject::Create("A").AddComponent<Probe>(&journal, "A", true);
    a.StartRoutine(NoteEveryFrame(&journal));
    // Lasts 100 seconds, so it is still running in the frame under test.
    auto tween = Tweens::FromTo([this](float) { journal.push_back("tween"); }, 0.0f, 1.0f, 100.0f);

    engine.resources().RegisterPrefab(
        "Puff", [this](GameObject& root) { root.AddComponent<Probe>(&journal, "puff"); });
    GameObject* puff = engine.pool().Spawn("Puff", {}, {1, 0, 0, 0});
    // Time reaches 1 * kDt in the first frame and 2 * kDt in the second, so a delay of 1.5 * kDt
    // falls due in the second.
    engine.pool().Despawn(puff, 1.5f * kDt);  // due in the second frame

    GameObject& doomed = GameObject::Create("doomed");
    doomed.AddComponent<Probe>(&journal, "doomed");

    int frame = 0;
    auto input = engine.onInput().Subscribe([&] {
        journal.push_back("input");
        // Destruction is asked for in the very first stage, yet the expected journal has the
        // doomed hooks last: it is put off to the end of the frame.
        if (++frame == 2) GameObject::Destroy(&doomed);
    });

    Step();
    GameObject::Create("B").AddComponent<Probe>(&journal, "B", true);  // starts in the next frame
    // Drops the first frame as well as the hooks B ran when it was added, leaving only the second
    // frame to compare.
    journal.clear();
    Step();

    // The puff shows OnDisable without OnDestroy because it goes back to the pool. The puff and
    // doomed probes do not journal their updates, so those are absent from the list.
    EXPECT_EQ(journal,
              (Journal{"input", "B.Start", "A.Update", "B.Update", "routine", "tween", "puff.OnDisable",
                       "A.LateUpdate", "B.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
}

TEST_F(EngineTest, StepAdvancesTheClocks) {
    Step(3, 0.25f);
    EXPECT_EQ(Time::frameCount(), 3);
    // 0.25 is exact in binary, so three steps add up to exactly 0.75.
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.75);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
}

TEST_F(EngineTest, OnlyOneEngineExistsAtATime) {
    EXPECT_TRUE(Engine::Exists());
    EXPECT_EQ(&Engine::Current(), &engine);
    EXPECT_THROW(Engine second, std::logic_error);
    EXPECT_EQ(&Engine::Current(), &engine);  // the failed one did not take over
}

TEST(EngineLifetimeTest, CurrentThrowsWithoutAnEngineAndANewEngineStartsFromZeroClocks) {
    {
        Engine first;
        first.Step(0.5f);
        // Leaves a changed time scale behind, next to a frame count of 1 and half a second of
        // time. The second engine must start without any of them.
        Time::SetTimeScale(2.0f);
    }
    EXPECT_FALSE(Engine::Exists());
    EXPECT_THROW(Engine::Current(), std::logic_error);

    Engine second;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 0.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(EngineLifetimeTest, ShuttingDownRunsTheDestroyHooksOfEveryObjectIncludingPersistentOnes) {
    // The log and journal are declared outside the engine's scope because hooks still write to the
    // journal while the engine shuts down.
    LogCapture log;
    Journal journal;
    {
        Engine engine;
        engine.registry().Register(
            "Level", [&](Scene&) { GameObject::Create("inLevel").AddComponent<Probe>(&journal, "level"); });
        engine.scenes().LoadScene("Level");
        engine.Step(1.0f / 60);
        auto& kept = GameObject::Create("kept");
        kept.AddComponent<Probe>(&journal, "kept");
        GameObject::DontDestroyOnLoad(&kept);
        // Clears the creation hooks, so what remains comes from the engine's destructor at the
        // closing brace.
        journal.clear();
    }
    // Objects of the scene go before persistent ones, and each object is disabled before it is
    // destroyed.
    EXPECT_EQ(journal, (Journal{"level.OnDisable", "level.OnDestroy", "kept.OnDisable", "kept.OnDestroy"}));
}

// Throws from the hook it is told to.
class Thrower : public Component {
public:
    explicit Thrower(std::string hook) : hook_(std::move(hook)) {}

protected:
    void Awake() override { ThrowIf("Awake"); }
    void OnEnable() override { ThrowIf("OnEnable"); }
    void Start() override { ThrowIf("Start"); }
    void Update() override { ThrowIf("Update"); }
    void LateUpdate() override { ThrowIf("LateUpdate"); }
    void OnDisable() override { ThrowIf("OnDisable"); }
    void OnDestroy() override { ThrowIf("OnDestroy"); }

private:
    // The hook name is part of the message, as in "boom in Start", so the log shows which hook
    // threw.
    void ThrowIf(const char* hook) {
        if (hook_ == hook) throw std::runtime_error(std::string("boom in ") + hook);
    }
    std::string hook_;
};

TEST_F(EngineTest, AnExceptionFromAHookIsLoggedAndTheFrameGoesOn) {
    for (const char* hook :
         {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        log.Clear();
        auto& object = GameObject::Create(std::string("throws-") + hook);
        object.AddComponent<Thrower>(hook);
        // Added after the thrower, with no journal because only its update count matters.
        auto& after = object.AddComponent<Probe>(nullptr, "after");
        Step(2);
        // Holds for Awake and OnEnable too, so an exception there neither escapes from
        // AddComponent nor keeps the object from running.
        EXPECT_EQ(after.updates, 2) << "the other component of the object ran every frame";
        // Destroying the object and stepping once more is what reaches OnDisable and OnDestroy.
        // Without it those two rounds would log nothing.
        GameObject::Destroy(&object);
        Step();

        EXPECT_TRUE(log.Has(LogLevel::Exception, hook)) << "the hook is named in the log";
        EXPECT_TRUE(log.Has(LogLevel::Exception, std::string("boom in ") + hook));
        EXPECT_TRUE(log.Has(LogLevel::Exception, std::string("throws-") + hook)) << "and so is the object";
    }
}

}  // namespace
}  // namespace engine
