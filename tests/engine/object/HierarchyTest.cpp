// Paths, re-parenting and the transforms that follow from the parent chain.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::Probe;

using HierarchyTest = EngineTest;

// Compares per axis with a tolerance, since rotations and matrix products leave small float errors
// that an exact comparison would trip over.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A positive angle turns x towards y: AboutZ(90) takes (1, 0, 0) to (0, 1, 0). The worked numbers
// below rely on this direction.
glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

TEST_F(HierarchyTest, FindFollowsSlashSeparatedPaths) {
    auto& root = GameObject::Create("root");
    // Find("a") must return this one, as it comes first, but "a/b" has to go on to the second "a"
    // when this one turns out to have no "b".
    auto& firstA = GameObject::Create("a", &root);  // a namesake without the path below
    auto& secondA = GameObject::Create("a", &root);
    auto& b = GameObject::Create("b", &secondA);
    auto& c = GameObject::Create("c", &b);
    auto& gone = GameObject::Create("gone", &root);
    // No Step follows, so the object is still a child and merely marked; Find has to pass over it.
    GameObject::Destroy(&gone);

    struct Case {
        const char* path;
        GameObject* expected;
    };
    // The first segment must name a direct child: "b" gives null although a "b" exists deeper
    // down, and "a/c" gives null because no level may be skipped. An empty path finds nothing.
    const Case cases[] = {
        {"a", &firstA},   {"a/b", &b},          {"a/b/c", &c},     {"b", nullptr},
        {"a/c", nullptr}, {"a/b/c/d", nullptr}, {"gone", nullptr}, {"", nullptr},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.path);
        EXPECT_EQ(root.Find(tc.path), tc.expected);
    }
    Scene& scene = engine.scenes().persistentScene();
    EXPECT_EQ(scene.Find("root/a/b/c"), &c) << "a scene's Find starts at its roots";
    EXPECT_EQ(scene.Find("a"), nullptr);
}

// Runs the same move twice, once keeping the world placement and once keeping the local values.
// The parent is shifted, turned and scaled, so mixing up the two modes or the order of the inverse
// steps changes the numbers.
TEST_F(HierarchyTest, SetParentKeepsTheWorldPlacementUnlessAskedNotTo) {
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "world position stays" : "local position stays");
        auto& parent = GameObject::Create("parent");
        parent.transform().localPosition = {10, 0, 0};
        parent.transform().localRotation = AboutZ(90);
        parent.transform().localScale = {2, 2, 2};
        auto& child = GameObject::Create("child");
        child.transform().localPosition = {1, 2, 3};
        child.transform().localRotation = AboutZ(30);

        child.SetParent(&parent, keepWorld);
        EXPECT_EQ(child.parent(), &parent);
        EXPECT_EQ(&parent.GetChild(0), &child);
        if (keepWorld) {
            ExpectNear(child.transform().position(), {1, 2, 3});
            // The dot product of two unit quaternions is 1 when they are the same rotation, so one
            // number checks the whole orientation.
            EXPECT_NEAR(glm::dot(child.transform().rotation(), AboutZ(30)), 1.0f, 1e-5f);
            // In steps: the difference is (-9, 2, 3), the turn by -90 makes it (2, 9, 3), and
            // dividing by the scale of 2 gives (1, 4.5, 1.5).
            ExpectNear(child.transform().localPosition,
                       {1, 4.5f, 1.5f});  // ((1,2,3) - (10,0,0)) turned -90, halved
        } else {
            ExpectNear(child.transform().localPosition, {1, 2, 3});
            // (1, 2, 3) scaled by 2 is (2, 4, 6), turned by 90 is (-4, 2, 6), and shifted by the
            // parent's position is (6, 2, 6).
            ExpectNear(child.transform().position(), {10 - 4, 2, 6});
        }

        // Detaching keeps the world placement in both passes, so the child must stay where the
        // first half left it: (1, 2, 3) or (6, 2, 6).
        child.SetParent(nullptr, true);
        EXPECT_EQ(child.parent(), nullptr);
        EXPECT_EQ(child.scene(), parent.scene());
        ExpectNear(child.transform().position(), keepWorld ? glm::vec3{1, 2, 3} : glm::vec3{6, 2, 6});
        // The child is a root again and would survive its former parent, so both are destroyed
        // before the next pass creates its own pair.
        GameObject::Destroy(&parent);
        GameObject::Destroy(&child);
        Step();
    }
}

TEST_F(HierarchyTest, SetParentRefusesToMakeAnObjectItsOwnDescendant) {
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b", &a);
    auto& c = GameObject::Create("c", &b);
    // Either call would close a loop in the parent chain. The throw must come before any link is
    // changed, which the last two checks confirm: `c` is still under `b`, and `a` still has its
    // one child.
    EXPECT_THROW(a.SetParent(&c), std::logic_error);
    EXPECT_THROW(a.SetParent(&a), std::logic_error);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(a.childCount(), 1u);
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    auto& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    auto& object = GameObject::Create("object");
    auto& probe = object.AddComponent<Probe>(&journal, "p");
    journal.clear();

    object.SetParent(&hidden);
    EXPECT_FALSE(object.activeInHierarchy());
    Step();
    EXPECT_EQ(probe.updates, 0);
    object.SetParent(nullptr);
    Step();
    // Start comes last because the first Step found the object inactive; it waits for the first
    // frame in which the component is active. Awake is absent as it ran before the clear.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "p.OnEnable", "p.Start"}));
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(HierarchyTest, WorldPositionsMatchTheComposedParentMatrices) {
    // A squashed root over a turned middle: the case where composing scale and rotation per
    // level, rather than as matrices, puts children in the wrong place.
    auto& top = GameObject::Create("top");
    auto& middle = GameObject::Create("middle", &top);
    auto& leaf = GameObject::Create("leaf", &middle);
    top.transform().localPosition = {1, 2, 0};
    top.transform().localScale = {2, 1, 1};
    middle.transform().localPosition = {0, 1, 0};
    middle.transform().localRotation = AboutZ(90);
    middle.transform().localScale = {1, 3, 1};
    leaf.transform().localPosition = {1, 1, 0};

    // Matrices apply from right to left: scale first, then rotation, then translation.
    auto matrix = [](const Transform& t) {
        return glm::translate(glm::mat4(1), t.localPosition) * glm::mat4_cast(t.localRotation) *
               glm::scale(glm::mat4(1), t.localScale);
    };
    const glm::mat4 world = matrix(top.transform()) * matrix(middle.transform());
    // By hand: (1, 1, 0) scaled by the middle is (1, 3, 0), turned by 90 is (-3, 1, 0), shifted is
    // (-3, 2, 0). The top then stretches x to (-6, 2, 0) and shifts it to (-5, 4, 0).
    const glm::vec3 expected = glm::vec3(world * glm::vec4(leaf.transform().localPosition, 1));

    ExpectNear(leaf.transform().position(), expected);
    // The leaf's local position is a point in the middle's space, so transforming the same
    // coordinates through the middle must land on the leaf, and the inverse must lead back.
    ExpectNear(middle.transform().TransformPoint({1, 1, 0}), expected);
    ExpectNear(middle.transform().InverseTransformPoint(expected), {1, 1, 0});

    // Setting a world position has to be turned into a local one through the same squashed and
    // rotated chain, and reading it back checks that round trip.
    leaf.transform().SetPosition({5, 5, 5});
    ExpectNear(leaf.transform().position(), {5, 5, 5});
}

}  // namespace
}  // namespace engine
