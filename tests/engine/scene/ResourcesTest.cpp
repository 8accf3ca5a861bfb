// Prefabs and typed assets by name.

#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/object/Activation.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::Probe;

struct Palette {
    std::string name;
};

// Records, in its Awake, whether the rest of the prefab was there and what it was given.
class Checker : public Component {
public:
    // Set by the prefab builder after AddComponent returns. Both Construct and Awake write through
    // it without a check, so neither may run before the builder is finished.
    Journal* journal = nullptr;
    Palette* palette = nullptr;

    // Called by injection when Instantiate is given a container. Without one, palette stays null
    // and Awake reports "none".
    void Construct(Palette* p) {
        palette = p;
        journal->push_back("Construct");
    }

protected:
    void Awake() override {
        // The child is created after this component is added, so "yes" is possible only when Awake
        // waits for the whole builder.
        journal->push_back(std::string("Awake sees child: ") + (gameObject().Find("child") ? "yes" : "no"));
        journal->push_back(std::string("Awake sees palette: ") + (palette ? palette->name : "none"));
    }
};

class ResourcesTest : public EngineTest {
protected:
    // The builder brackets its work with two entries, so any hook that ran too early would show up
    // between "build Card" and "built".
    ResourcesTest() {
        resources().RegisterPrefab("Card", [this](GameObject& root) {
            journal.push_back("build " + root.name());
            root.AddComponent<Checker>().journal = &journal;
            GameObject::Create("child", &root).AddComponent<Probe>(&journal, "child");
            journal.push_back("built");
        });
    }
    Resources& resources() { return engine.resources(); }
};

TEST_F(ResourcesTest, InstantiateBuildsTheWholePrefabBeforeItsHooksRun) {
    GameObject* card = resources().Instantiate("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "Card");
    // Hooks run from the root down: the Awake of Checker comes before those of the child's probe.
    EXPECT_EQ(journal, (Journal{"build Card", "built", "Awake sees child: yes", "Awake sees palette: none",
                                "child.Awake", "child.OnEnable"}));
    EXPECT_TRUE(resources().HasPrefab("Card"));
}

TEST_F(ResourcesTest, InstantiateInjectsFromTheGivenContainerBeforeAwake) {
    Palette palette{"autumn"};
    Container container;
    // Binds the address of a local, which has to outlive the use the component makes of it in
    // Awake.
    container.Bind(&palette);
    // The null parent makes the card a root; the container is the third argument.
    GameObject* card = resources().Instantiate("Card", nullptr, &container);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(journal, (Journal{"build Card", "built", "Construct", "Awake sees child: yes",
                                "Awake sees palette: autumn", "child.Awake", "child.OnEnable"}));
}

TEST_F(ResourcesTest, InstantiateUnderAParentFollowsThatParentsActivation) {
    auto& shelf = GameObject::Create("shelf");
    shelf.SetActive(false);
    GameObject* card = resources().Instantiate("Card", &shelf);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), &shelf);
    EXPECT_EQ(journal, (Journal{"build Card", "built"})) << "no hooks under an inactive parent";
    shelf.SetActive(true);
    // The two builder entries plus the four hook entries that were held back until the shelf
    // became active.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(ResourcesTest, AnUnknownPrefabLogsAnErrorAndGivesNull) {
    EXPECT_EQ(resources().Instantiate("Dog"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Dog"));
    EXPECT_FALSE(resources().HasPrefab("Dog"));
}

TEST_F(ResourcesTest, AssetsLoadOnlyAsTheTypeTheyWereAddedAs) {
    auto palette = std::make_shared<Palette>(Palette{"spring"});
    resources().Add("palette", palette);
    resources().Add("count", std::make_shared<int>(9));

    // Compares pointers: the same object comes back, not a copy.
    EXPECT_EQ(resources().Load<Palette>("palette"), palette);
    EXPECT_EQ(resources().Load<int>("palette"), nullptr);
    EXPECT_EQ(resources().Load<Palette>("count"), nullptr);
    // Stops the test here if the load fails, since the next line dereferences the result.
    ASSERT_NE(resources().Load<int>("count"), nullptr);
    EXPECT_EQ(*resources().Load<int>("count"), 9);
    EXPECT_EQ(resources().Load<Palette>("missing"), nullptr);

    // The local shared pointer still keeps the old Palette alive, so the null below comes from the
    // replaced entry and not from an expired object.
    resources().Add("palette", std::make_shared<int>(1));  // a name is replaced, type and all
    EXPECT_EQ(resources().Load<Palette>("palette"), nullptr);
    EXPECT_EQ(*resources().Load<int>("palette"), 1);
}

// Counts the activation passes it is part of.
class ListenerCounter : public Component, public ActivationListener {
public:
    Journal* journal = nullptr;
    // These two hooks bracket an activation pass, so a second pass over the component would appear
    // as a second pair.
    void BeforeAwake() override { journal->push_back("BeforeAwake"); }
    void AfterAwake() override { journal->push_back("AfterAwake"); }

protected:
    void Awake() override { journal->push_back("Awake"); }
};

TEST_F(ResourcesTest, APrefabInstantiatedWhileASceneIsBuiltIsActivatedOnceWithTheScene) {
    resources().RegisterPrefab(
        "Listening", [this](GameObject& root) { root.AddComponent<ListenerCounter>().journal = &journal; });
    engine.registry().Register("Level", [this](Scene&) {
        // Called while a scene is being built, the instance joins that scene's activation and gets
        // none of its own. Otherwise its hooks would be logged before "builder done".
        GameObject* instance = resources().Instantiate("Listening");
        EXPECT_NE(instance, nullptr);
        journal.push_back("builder done");
    });
    engine.scenes().LoadScene("Level");
    // The load was only requested above; the builder runs in this frame.
    Step();
    EXPECT_EQ(journal, (Journal{"builder done", "BeforeAwake", "Awake", "AfterAwake"}));
}

}  // namespace
}  // namespace engine
