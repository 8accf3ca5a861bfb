// Scene loading: when loads apply, what they replace, and asynchronous preparation.

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::Probe;

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        // Each scene holds one root named after it, with a probe labelled the same.
        for (const char* name : {"Title", "Level", "Overlay"})
            engine.registry().Register(name, [this, name](Scene&) {
                // The lambda copies the pointer, not the text. That is enough because it points to
                // a string literal, which is still there when the builder runs in a later frame.
                GameObject::Create(std::string(name) + "Root").AddComponent<Probe>(&journal, name);
            });
    }
    SceneManager& scenes() { return engine.scenes(); }

    // Gives the names in load order as a copy, so a caller can unload scenes while going through
    // it. The persistent scene is not among them.
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        // The cast drops the const that this method puts on the engine, so that scenes() can be
        // called.
        for (auto* s : const_cast<Engine&>(engine).scenes().loadedScenes()) names.push_back(s->name());
        return names;
    }
};

TEST_F(SceneManagerTest, ALoadAppliesAtTheStartOfTheNextFrame) {
    std::vector<std::string> loadedEvents;
    auto sub = scenes().sceneLoaded.Subscribe([&](Scene& s, LoadSceneMode mode) {
        loadedEvents.push_back(s.name() + (mode == LoadSceneMode::Single ? "/single" : "/additive"));
    });
    scenes().LoadScene("Title");
    EXPECT_EQ(scenes().GetActiveScene(), nullptr);

    Step();
    ASSERT_NE(scenes().GetActiveScene(), nullptr);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Title");
    // The scene is built and activated early enough in the frame for its objects to get Start in
    // that same frame.
    EXPECT_EQ(journal, (Journal{"Title.Awake", "Title.OnEnable", "Title.Start"}))
        << "loaded before Start ran";
    EXPECT_EQ(loadedEvents, (std::vector<std::string>{"Title/single"}));
    EXPECT_NE(scenes().GetActiveScene()->Find("TitleRoot"), nullptr);
    EXPECT_EQ(scenes().GetSceneByName("Title"), scenes().GetActiveScene());
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
}

TEST_F(SceneManagerTest, ALoadRequestedDuringAFrameWaitsForTheNextOne) {
    struct LoadsOnce : Component {
        bool done = false;
        void Update() override {
            // By the time Update runs, the loads of this frame have been applied, so the request
            // stays pending until the next one.
            if (!done) Engine::Current().scenes().LoadScene("Level");
            done = true;
        }
    };
    GameObject::Create("loader").AddComponent<LoadsOnce>();
    Step();
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
    Step();
    EXPECT_NE(scenes().GetSceneByName("Level"), nullptr);
}

TEST_F(SceneManagerTest, SingleLoadsReplaceScenesButSparePersistentObjectsAdditiveLoadsKeepThem) {
    struct Case {
        LoadSceneMode mode;
        std::vector<std::string> loaded;
        Journal hooks;
        const char* active;
    };
    // A single load tears the old scene down before the new one wakes up. An additive load leaves
    // Title alone, and Title also stays the active scene.
    const Case cases[] = {
        {LoadSceneMode::Single,
         {"Level"},
         {"Title.OnDisable", "Title.OnDestroy", "Level.Awake", "Level.OnEnable"},
         "Level"},
        {LoadSceneMode::Additive, {"Title", "Level"}, {"Level.Awake", "Level.OnEnable"}, "Title"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.mode == LoadSceneMode::Single ? "single" : "additive");
        scenes().LoadScene("Title");
        Step();
        // Created while Title is active and so a part of it. Without the move to the persistent
        // scene below, the single load would destroy it too.
        auto& kept = GameObject::Create("kept");
        kept.AddComponent<Probe>(&journal, "kept");
        GameObject::DontDestroyOnLoad(&kept);
        // These references turn false when their object is destroyed, so they can be tested after
        // the load, where a plain pointer could not.
        Ref<GameObject> keptRef(&kept);
        Ref<GameObject> titleRoot(scenes().GetActiveScene()->Find("TitleRoot"));
        // Drops the hooks of the setup, so that what follows comes from the second load.
        journal.clear();

        scenes().LoadScene("Level", tc.mode);
        Step();
        EXPECT_EQ(LoadedNames(), tc.loaded);
        EXPECT_EQ(scenes().GetActiveScene()->name(), tc.active);
        EXPECT_EQ(static_cast<bool>(titleRoot), tc.mode == LoadSceneMode::Additive);
        EXPECT_TRUE(keptRef);
        EXPECT_EQ(keptRef->scene(), &scenes().persistentScene());
        // Cuts the journal to the expected length, 4 entries for single and 2 for additive. Taking
        // the smaller size keeps a journal that is too short from being padded with empty entries.
        journal.resize(std::min(journal.size(), tc.hooks.size()));  // Start follows; not at issue
        EXPECT_EQ(journal, tc.hooks);

        // Unloading the scenes does not reach the persistent object, so it is destroyed by hand.
        // Otherwise its probe would still be there in the next row.
        GameObject::Destroy(keptRef.get());
        for (auto& name : LoadedNames()) scenes().UnloadScene(name);
        Step();
        EXPECT_TRUE(LoadedNames().empty());
        journal.clear();
    }
}

TEST_F(SceneManagerTest, DontDestroyOnLoadMovesTheWholeHierarchyAndOnlyRootsMayMove) {
    scenes().LoadScene("Title");
    Step();
    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child", &root);
    EXPECT_EQ(child.scene(), scenes().GetActiveScene());

    // A child is refused with a warning and stays where it was, under its parent.
    GameObject::DontDestroyOnLoad(&child);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "child"));
    EXPECT_EQ(child.parent(), &root);

    GameObject::DontDestroyOnLoad(&root);
    EXPECT_EQ(root.scene(), &scenes().persistentScene());
    // The child was never moved directly; it follows its root into the persistent scene.
    EXPECT_EQ(child.scene(), &scenes().persistentScene());
    EXPECT_EQ(scenes().GetActiveScene()->Find("root"), nullptr);
}

TEST_F(SceneManagerTest, AWholeSceneIsBuiltBeforeAnyOfItsHooksRun) {
    // Awake may look anywhere in its scene: everything the builder makes exists by then.
    struct FindsLater : Component {
        bool sawLater = false;
        void Awake() override { sawLater = gameObject().scene()->Find("later") != nullptr; }
    };
    // Filled in by the builder and read after the frame, since the component is out of reach from
    // here otherwise.
    FindsLater* early = nullptr;
    engine.registry().Register("Ordered", [&](Scene& scene) {
        // The order matters: if Awake ran as soon as the component was added, "later" would not
        // exist yet and the search would fail.
        early = &GameObject::Create("early").AddComponent<FindsLater>();
        GameObject::Create("later");
        // New objects belong to the scene while it is still being built, before the load is
        // complete.
        EXPECT_EQ(scene.rootCount(), 2u);
        EXPECT_EQ(&scenes().sceneForNewObjects(), &scene) << "new objects go to the scene being built";
    });
    scenes().LoadScene("Ordered");
    Step();
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->sawLater);
}

TEST_F(SceneManagerTest, AHeldBackLoadWaitsAtNinetyPercentUntilAllowed) {
    auto op = scenes().LoadSceneAsync("Level");
    // Set before the first frame, because a load that is allowed to activate would complete there.
    op->allowSceneActivation = false;
    Step(5);
    // Everything short of activation is done. The last tenth stands for the activation itself, so
    // progress stays here for as long as it is held back.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
    EXPECT_TRUE(journal.empty());

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(op->sceneName(), "Level");
    EXPECT_NE(scenes().GetSceneByName("Level"), nullptr);
}

TEST_F(SceneManagerTest, LoadsCompleteInRequestOrderBehindAHeldBackOne) {
    auto held = scenes().LoadSceneAsync("Title", LoadSceneMode::Additive);
    held->allowSceneActivation = false;
    // This load is free to activate and waits only because the one before it is held.
    auto behind = scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    Step(3);
    EXPECT_FALSE(behind->isDone());
    EXPECT_TRUE(LoadedNames().empty());

    held->allowSceneActivation = true;
    // Once the first is released, a single frame completes both, in the order they were requested.
    Step();
    EXPECT_TRUE(behind->isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Title", "Level"}));
}

TEST_F(SceneManagerTest, APreparationStepReportsProgressAndHandsItsResultToTheBuild) {
    // Preparation then runs inside Step on this thread, so its lambda can use the locals without
    // synchronisation. It also guarantees that op has been assigned before prepare reads it.
    scenes().SetThreadedPreparation(false);
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> seen;
    std::string built;
    SceneBuilder builder;
    builder.prepare = [&](const std::function<void(float)>& report) -> std::any {
        // Reported progress is scaled by 0.9, so 0.5 reads as 0.45 and 1.0 as 0.9. The 2.0 is out
        // of range on purpose and is held at 0.9.
        for (float p : {0.0f, 0.5f, 1.0f, 2.0f}) {
            report(p);
            seen.push_back(op->progress());
        }
        // Wrapped as a std::string because any_cast asks for exactly the stored type. A bare
        // literal would be stored as a const char pointer and the cast in build would throw.
        return std::string("decoded art");
    };
    builder.build = [&](Scene&, std::any& prepared) { built = std::any_cast<std::string>(prepared); };
    engine.registry().Register("Heavy", builder);

    op = scenes().LoadSceneAsync("Heavy");
    EXPECT_TRUE(seen.empty()) << "without threads, preparation waits for the frame that loads";
    Step();
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.45f, 0.9f, 0.9f})) << "preparation fills the first 90%";
    EXPECT_EQ(built, "decoded art");
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneManagerTest, AThreadedPreparationRunsWhileFramesGoOn) {
    // Both flags are shared between the worker and this thread, so they are atomic: halfway tells
    // the test where the worker is, and release lets it go on.
    std::atomic<bool> release{false};
    std::atomic<bool> halfway{false};
    SceneBuilder builder;
    builder.prepare = [&](const std::function<void(float)>& report) -> std::any {
        // Reported before halfway is set, so a test that has seen the flag can count on a progress
        // of 0.5 x 0.9 = 0.45.
        report(0.5f);
        halfway = true;
        while (!release) std::this_thread::yield();
        report(1.0f);
        return 42;
    };
    int payload = 0;
    builder.build = [&](Scene&, std::any& prepared) { payload = std::any_cast<int>(prepared); };
    engine.registry().Register("Threaded", builder);

    auto op = scenes().LoadSceneAsync("Threaded");
    while (!halfway) std::this_thread::yield();
    Step(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.45f);
    EXPECT_FALSE(op->isDone()) << "frames went on while the worker was busy";

    // Has to come before the loop below: until then the worker spins and the operation cannot
    // finish.
    release = true;
    int frames = 0;
    // How many frames the worker needs depends on thread scheduling, so the loop polls. The upper
    // bound turns a load that never finishes into a failed expectation instead of a hang.
    while (!op->isDone() && frames < 100000) {
        Step();
        ++frames;
        std::this_thread::yield();
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(payload, 42);
    EXPECT_NE(scenes().GetSceneByName("Threaded"), nullptr);
}

TEST_F(SceneManagerTest, AnUnknownSceneLogsAnErrorAndGivesAFailedFinishedOperation) {
    scenes().LoadScene("Title");
    Step();
    auto op = scenes().LoadSceneAsync("Nowhere");
    // Failed and finished at once, without a frame in between, so code that waits for the
    // operation does not wait forever.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Nowhere"));

    scenes().LoadScene("Nowhere");
    Step();
    // The default mode is single, which would have replaced Title. An unknown name is turned down
    // before anything is unloaded.
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Title"})) << "nothing was replaced";
}

TEST_F(SceneManagerTest, FailuresWhilePreparingOrBuildingAreLogged) {
    scenes().SetThreadedPreparation(false);
    SceneBuilder badPrepare;
    badPrepare.prepare = [](const std::function<void(float)>&) -> std::any {
        throw std::runtime_error("bad file");
    };
    badPrepare.build = [](Scene&, std::any&) {};
    engine.registry().Register("BadPrepare", badPrepare);
    engine.registry().Register("BadBuild", [](Scene&) {
        // Created before the throw, so that the test can tell whether a partly built scene is
        // kept.
        GameObject::Create("half-built");
        throw std::runtime_error("bad layout");
    });

    auto prepareOp = scenes().LoadSceneAsync("BadPrepare");
    Step();
    EXPECT_TRUE(log.Has(LogLevel::Exception, "bad file"));
    // A failed preparation still finishes its operation, so it does not block the load requested
    // next.
    EXPECT_TRUE(prepareOp->isDone());

    auto buildOp = scenes().LoadSceneAsync("BadBuild");
    Step();
    EXPECT_TRUE(log.Has(LogLevel::Exception, "bad layout"));
    EXPECT_TRUE(buildOp->isDone()) << "what was built is kept and the frame goes on";
    // The exception is logged and the scene still counts as loaded, with the objects made up to
    // the throw.
    ASSERT_NE(scenes().GetSceneByName("BadBuild"), nullptr);
    EXPECT_NE(scenes().GetSceneByName("BadBuild")->Find("half-built"), nullptr);
}

}  // namespace
}  // namespace engine
