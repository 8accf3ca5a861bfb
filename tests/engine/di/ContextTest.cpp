// Service contexts: what a scene's installers bind, whom they inject and when, and the project
// scope that every scene scope falls back to.

#include "engine/di/Context.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/di/MonoInstaller.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;

struct Score {
    int value = 0;
};
struct Settings {
    std::string theme = "cosy";
};

// Stands for a scene's own installer. The shared journal records when it binds and when it is
// initialised, in one sequence with the components it serves.
class SceneInstaller : public MonoInstaller {
public:
    explicit SceneInstaller(Journal* journal) : journal_(journal) {}
    Score score;
    void InstallBindings(Container& c) override {
        journal_->push_back("scene.InstallBindings");
        // Binds the address of a member, so the service lives exactly as long as this installer
        // and must not be used after it.
        c.Bind(&score);
    }
    void Initialize() override { journal_->push_back("scene.Initialize"); }

private:
    Journal* journal_;
};

// The project-wide counterpart, whose settings scene components can reach only through the parent
// scope.
class ProjectInstaller : public MonoInstaller {
public:
    explicit ProjectInstaller(Journal* journal) : journal_(journal) {}
    Settings settings;
    void InstallBindings(Container& c) override {
        journal_->push_back("project.InstallBindings");
        c.Bind(&settings);
    }
    void Initialize() override { journal_->push_back("project.Initialize"); }

private:
    Journal* journal_;
};

// Needs the scene's score; journals its injection and its Awake.
class ScoreUser : public Component {
public:
    // The label tells several users apart in one journal.
    ScoreUser(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    Score* score = nullptr;
    void Construct(Score& s) {
        score = &s;
        journal_->push_back(label_ + ".Construct");
    }

protected:
    // A component woken before its injection adds a suffix to its entry, so a wrong order fails
    // the journal comparison instead of passing unnoticed.
    void Awake() override { journal_->push_back(label_ + ".Awake" + (score ? "" : " without score")); }

private:
    Journal* journal_;
    std::string label_;
};

// Needs both scopes: the scene's score and the project's settings.
class BothUser : public Component {
public:
    BothUser(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    Score* score = nullptr;
    Settings* settings = nullptr;
    // Takes one service by pointer and the other by reference, so both forms are resolved in a
    // single call, each from a different scope.
    void Construct(Score* s, Settings& st) {
        score = s;
        settings = &st;
        journal_->push_back(label_ + ".Construct");
    }

private:
    Journal* journal_;
    std::string label_;
};

// Lives in the project prefab and needs only project services.
class SettingsUser : public Component {
public:
    // The journal comes through the constructor because it is test plumbing; only the settings
    // come from the container.
    explicit SettingsUser(Journal* journal) : journal_(journal) {}
    Settings* settings = nullptr;
    void Construct(Settings& st) {
        settings = &st;
        journal_->push_back("settingsUser.Construct");
    }

protected:
    void Awake() override { journal_->push_back("settingsUser.Awake"); }

private:
    Journal* journal_;
};

class ContextTest : public EngineTest {
protected:
    void RegisterProjectPrefab() {
        // Registers a recipe only; the objects are built when the project context is first needed.
        engine.resources().RegisterPrefab(ProjectContext::kPrefabName, [this](GameObject& root) {
            root.AddComponent<ProjectContext>();
            root.AddComponent<ProjectInstaller>(&journal);
            // Sits on a child of the root, so the project's injection has to reach below the
            // context's own object.
            GameObject::Create("services", &root).AddComponent<SettingsUser>(&journal);
        });
    }
    // A scene whose context sits on its first root, with users on later roots.
    void RegisterSceneWithBothUsers(const std::string& name) {
        // The name is copied into the builder, which runs during a later load when the caller's
        // string may be gone.
        engine.registry().Register(name, [this, name](Scene&) {
            auto& context = GameObject::Create("Context");
            context.AddComponent<SceneContext>();
            context.AddComponent<SceneInstaller>(&journal);
            GameObject::Create("user").AddComponent<BothUser>(&journal, name + ".user");
        });
    }
    // Searches the active scene only, so call it after the Step that completes a load. Gives null
    // when no object matches the path.
    template <class T>
    T* FindInScene(const char* path) {
        auto* o = engine.scenes().GetActiveScene()->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(ContextTest, InstallersBindThenTheWholeSceneIsInjectedBeforeAwakeAndInitializedAfter) {
    engine.registry().Register("Level", [this](Scene&) {
        // Created ahead of the context on purpose: injection must come before every Awake,
        // whatever the order of the roots.
        GameObject::Create("first").AddComponent<ScoreUser>(&journal, "first");
        auto& context = GameObject::Create("Context");
        context.AddComponent<SceneContext>();
        GameObject::Create("installer", &context).AddComponent<SceneInstaller>(&journal);
        auto& hidden = GameObject::Create("hidden");
        // Switched off before the child is added, so the component below it is injected but gets
        // no Awake.
        hidden.SetActive(false);
        GameObject::Create("deep", &hidden).AddComponent<ScoreUser>(&journal, "hidden");
        GameObject::Create("last").AddComponent<ScoreUser>(&journal, "last");
    });
    engine.scenes().LoadScene("Level");
    Step();

    EXPECT_EQ(journal, (Journal{"scene.InstallBindings", "first.Construct", "hidden.Construct",
                                "last.Construct", "first.Awake", "last.Awake", "scene.Initialize"}))
        << "inactive objects are injected too, though not awoken";
    auto* installer =
        engine.scenes().GetActiveScene()->Find("Context/installer")->GetComponent<SceneInstaller>();
    EXPECT_EQ(FindInScene<ScoreUser>("last")->score, &installer->score);
    auto* context = FindInScene<SceneContext>("Context");
    // The scene scope hangs directly under the engine's project scope even though this test has no
    // project context.
    EXPECT_EQ(context->container().Parent(), &engine.projectContainer());
    EXPECT_EQ(context->container().Resolve<Score>(), &installer->score);
}

TEST_F(ContextTest, TheProjectContextComesFromItsPrefabAndIsTheParentScope) {
    RegisterProjectPrefab();
    RegisterSceneWithBothUsers("Level");
    // Registering the prefab builds nothing; the context appears only with the scene load below.
    EXPECT_EQ(ProjectContext::Instance(), nullptr);
    engine.scenes().LoadScene("Level");
    Step();

    ASSERT_NE(ProjectContext::Instance(), nullptr);
    auto* projectInstaller = ProjectContext::Instance()->GetComponent<ProjectInstaller>();
    auto* user = FindInScene<BothUser>("user");
    EXPECT_EQ(user->settings, &projectInstaller->settings) << "resolved through the parent scope";
    EXPECT_NE(user->score, nullptr);
    EXPECT_EQ(engine.projectContainer().Resolve<Settings>(), &projectInstaller->settings);
    EXPECT_EQ(&ProjectContext::ProjectContainer(), &engine.projectContainer());
    // The project runs its whole sequence of bind, inject, wake and initialise before the scene's
    // installer is asked for anything, so scene injection can rely on project services.
    EXPECT_EQ(journal, (Journal{"project.InstallBindings", "settingsUser.Construct", "settingsUser.Awake",
                                "project.Initialize", "scene.InstallBindings", "Level.user.Construct",
                                "scene.Initialize"}))
        << "the project scope is up before the scene binds";
}

TEST_F(ContextTest, TheProjectContextOutlivesSingleSceneLoads) {
    RegisterProjectPrefab();
    RegisterSceneWithBothUsers("Title");
    RegisterSceneWithBothUsers("Level");
    engine.scenes().LoadScene("Title");
    Step();
    ProjectContext* project = ProjectContext::Instance();
    ASSERT_NE(project, nullptr);
    // Being in the persistent scene is what lets the context survive when the next load replaces
    // the active scene.
    EXPECT_EQ(project->gameObject().scene(), &engine.scenes().persistentScene());

    // Leaves only the second load's entries to compare; any project entry among them would mean it
    // was installed again.
    journal.clear();
    engine.scenes().LoadScene("Level");
    Step();
    EXPECT_EQ(ProjectContext::Instance(), project);
    EXPECT_EQ(journal, (Journal{"scene.InstallBindings", "Level.user.Construct", "scene.Initialize"}))
        << "installed once; the scene does not re-inject project objects";
    // The new scene's user gets the very settings object made during the first load.
    EXPECT_EQ(FindInScene<BothUser>("user")->settings, &project->GetComponent<ProjectInstaller>()->settings);
}

TEST_F(ContextTest, WithoutAProjectPrefabSceneScopesFallBackToAnEmptyProjectScope) {
    engine.registry().Register("Level", [this](Scene&) {
        auto& context = GameObject::Create("Context");
        context.AddComponent<SceneContext>();
        context.AddComponent<SceneInstaller>(&journal);
        // Needs the score alone, so it can be wired from the scene scope without any project
        // services.
        GameObject::Create("user").AddComponent<ScoreUser>(&journal, "user");
    });
    engine.scenes().LoadScene("Level");
    Step();
    EXPECT_EQ(ProjectContext::Instance(), nullptr);
    // With no prefab registered there is nothing to create, which is reported as false and not as
    // an error.
    EXPECT_FALSE(ProjectContext::EnsureCreated());
    EXPECT_NE(FindInScene<ScoreUser>("user")->score, nullptr);
    EXPECT_EQ(FindInScene<SceneContext>("Context")->container().TryResolve<Settings>(), nullptr);
}

TEST_F(ContextTest, AComponentWhoseServiceIsMissingIsSkippedAndTheRestOfTheSceneRuns) {
    engine.registry().Register("Level", [this](Scene&) {
        auto& context = GameObject::Create("Context");
        context.AddComponent<SceneContext>();
        context.AddComponent<SceneInstaller>(&journal);
        GameObject::Create("first").AddComponent<ScoreUser>(&journal, "first");
        // Its Score is bound but its Settings are not, and one missing service is enough to skip
        // Construct, so the journal has no entry for it.
        GameObject::Create("user").AddComponent<BothUser>(&journal, "both");  // no project: no settings
        GameObject::Create("last").AddComponent<ScoreUser>(&journal, "last");
    });
    engine.scenes().LoadScene("Level");
    Step();

    EXPECT_EQ(journal, (Journal{"scene.InstallBindings", "first.Construct", "last.Construct", "first.Awake",
                                "last.Awake", "scene.Initialize"}));
    // The message names the component's type, the object it sits on and the container's own
    // reason, enough to find the faulty object in a scene.
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Injection skipped engine::(anonymous namespace)::BothUser on 'user': Container: "
                        "nothing is bound for engine::(anonymous namespace)::Settings"));
    EXPECT_FALSE(FindInScene<BothUser>("user")->enabled()) << "it must not run half-wired";
}

// A service that journals its initialisation.
class Journalled : public Component {
public:
    Journalled(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void Initialize() { journal_->push_back(label_ + ".Initialize"); }

private:
    Journal* journal_;
    std::string label_;
};
// The container binds by type, so each service needs a type of its own; the inherited constructor
// keeps them otherwise alike.
struct Clock : Journalled {
    using Journalled::Journalled;
};
struct Wand : Journalled {
    using Journalled::Journalled;
};
struct Timer : Journalled {
    using Journalled::Journalled;
};
struct Absent : Journalled {
    using Journalled::Journalled;
};

// Declares its services out of initialise order; one of them is not in the scene.
class DeclaringInstaller : public MonoInstaller {
public:
    void InstallBindings(Container& c) override {
        // The second argument is the place in the initialise order, not in the binding order.
        // These calls are deliberately shuffled to show that the number decides.
        Service<Timer>(c, 2);
        // Takes place 1 with no such component in the scene. The gap is logged, and the timer at
        // place 2 is still initialised.
        Service<Absent>(c, 1);
        Service<Clock>(c, 0);
        // Without a position the service is bound but its Initialize is not called.
        Service<Wand>(c);
    }
};

TEST_F(ContextTest, DeclaredServicesAreBoundOnceAndInitialisedByTheirPositions) {
    engine.registry().Register("Level", [this](Scene&) {
        auto& context = GameObject::Create("Context");
        context.AddComponent<SceneContext>();
        context.AddComponent<DeclaringInstaller>();
        context.AddComponent<Wand>(&journal, "wand");
        context.AddComponent<Timer>(&journal, "timer");
        // Placed on a child, so the search for services has to look below the context's object as
        // well as on it.
        GameObject::Create("clock", &context).AddComponent<Clock>(&journal, "clock");
    });
    engine.scenes().LoadScene("Level");
    Step();

    // Positions 0, 1 and 2 belong to the clock, the absent service and the timer, which leaves the
    // clock and then the timer.
    EXPECT_EQ(journal, (Journal{"clock.Initialize", "timer.Initialize"})) << "the wand has no position";
    auto& container = FindInScene<SceneContext>("Context")->container();
    EXPECT_EQ(container.Resolve<Clock>(), FindInScene<Clock>("Context/clock"));
    EXPECT_NE(container.TryResolve<Wand>(), nullptr);
    EXPECT_FALSE(container.IsBound<Absent>());
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "engine::(anonymous namespace)::DeclaringInstaller: no "
                        "engine::(anonymous namespace)::Absent to bind"));
}

// A plain test and not a fixture one, because it makes its own engines and the fixture already
// holds one.
TEST(ProjectContextLifetimeTest, ANewEngineStartsWithoutAProjectContext) {
    testing::LogCapture log;
    // Declared outside the block so that it outlives the engine whose installer writes to it.
    Journal journal;
    {
        Engine engine;
        engine.resources().RegisterPrefab(ProjectContext::kPrefabName, [&](GameObject& root) {
            root.AddComponent<ProjectContext>();
            root.AddComponent<ProjectInstaller>(&journal);
        });
        engine.registry().Register(
            "Level", [](Scene&) { GameObject::Create("Context").AddComponent<SceneContext>(); });
        engine.scenes().LoadScene("Level");
        engine.Step(1.0f / 60);
        ASSERT_NE(ProjectContext::Instance(), nullptr);
    }
    // The instance is reached through a static call, so the engine's end must clear it or it would
    // point at a destroyed component.
    EXPECT_EQ(ProjectContext::Instance(), nullptr);
    // Made only after the first engine is gone, so anything it finds would have leaked through
    // static state.
    Engine second;
    EXPECT_FALSE(ProjectContext::EnsureCreated()) << "the prefab belonged to the first engine";
    EXPECT_EQ(ProjectContext::Instance(), nullptr);
}

}  // namespace
}  // namespace engine
