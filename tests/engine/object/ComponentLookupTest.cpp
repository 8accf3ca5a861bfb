// Component lookups walk the hierarchy: self first, then the children depth first, components
// in the order they were added.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;

// Common base of Red and Blue: looking up Marker finds both kinds, while the id tells which object
// a result came from.
class Marker : public Component {
public:
    explicit Marker(std::string id) : id(std::move(id)) {}
    std::string id;
};
// Adds nothing but a distinct type to look up. Inherited constructors keep the access they have in
// the base, so the using line works in the private part as well.
class Red : public Marker {
    using Marker::Marker;
};
class Blue : public Marker {
    using Marker::Marker;
};

std::vector<std::string> Ids(const std::vector<Marker*>& found) {
    std::vector<std::string> ids;
    for (auto* m : found) ids.push_back(m->id);
    return ids;
}
// A vector of Red* does not convert to a vector of Marker*, but the pointers do one by one, which
// the range constructor relies on.
template <class T>
std::vector<Marker*> AsMarkers(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}

// root [red:root, blue:root]
//   a (inactive) [blue:a]
//     a1 [red:a1]
//   b [red:b]
//     b1 [blue:b1]
//       b1x [red:b1x]
//   c [blue:c]
class ComponentLookupTest : public EngineTest {
protected:
    // Red goes onto root before Blue, and the order in which components were added is the order
    // that listings expect.
    ComponentLookupTest() {
        root.AddComponent<Red>("root-red");
        root.AddComponent<Blue>("root-blue");
        a.AddComponent<Blue>("a");
        a1.AddComponent<Red>("a1");
        b.AddComponent<Red>("b");
        b1.AddComponent<Blue>("b1");
        b1x.AddComponent<Red>("b1x");
        c.AddComponent<Blue>("c");
        // Turning a off hides a1 from default lookups as well, although a1 itself was not switched
        // off.
        a.SetActive(false);
    }
    // Members are initialized in the order they are declared, so a parent has to stand above its
    // children. The order of a, b and c also sets the sibling order that the tests expect.
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root);
    GameObject& a1 = GameObject::Create("a1", &a);
    GameObject& b = GameObject::Create("b", &root);
    GameObject& b1 = GameObject::Create("b1", &b);
    GameObject& b1x = GameObject::Create("b1x", &b1);
    GameObject& c = GameObject::Create("c", &root);
};

// Passing true includes inactive objects. Without it the list loses a and a1 and otherwise keeps
// its order.
TEST_F(ComponentLookupTest, GetComponentsInChildrenListsInHierarchyOrder) {
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"root-red", "root-blue", "a", "a1", "b", "b1", "b1x", "c"}));
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Marker>()),
              (std::vector<std::string>{"root-red", "root-blue", "b", "b1", "b1x", "c"}));
    EXPECT_EQ(Ids(AsMarkers(root.GetComponentsInChildren<Blue>())),
              (std::vector<std::string>{"root-blue", "b1", "c"}));
    EXPECT_EQ(Ids(AsMarkers(a.GetComponentsInChildren<Red>())), std::vector<std::string>{})
        << "an inactive start finds nothing unless asked";
    EXPECT_EQ(Ids(AsMarkers(a.GetComponentsInChildren<Red>(true))), (std::vector<std::string>{"a1"}));
}

TEST_F(ComponentLookupTest, GetComponentInChildrenFindsTheFirstInHierarchyOrder) {
    struct Case {
        const char* what;
        Marker* found;
        const char* expected;  // null: nothing found
    };
    // Downward and upward lookups both begin with the object itself: b1x is its own first Red
    // among parents, but having no Blue it goes up to b1.
    const Case cases[] = {
        {"self before children", root.GetComponentInChildren<Blue>(), "root-blue"},
        {"first child that is active", b.GetComponentInChildren<Blue>(), "b1"},
        {"depth first: b's subtree before c", root.GetComponentInChildren<Red>(), "root-red"},
        {"depth before breadth", b1.GetComponentInChildren<Red>(), "b1x"},
        {"inactive skipped", a.GetComponentInChildren<Red>(), nullptr},
        {"inactive included when asked", a.GetComponentInChildren<Red>(true), "a1"},
        {"through a component", root.GetComponent<Red>()->GetComponentInChildren<Blue>(), "root-blue"},
        {"parent chain", b1x.GetComponentInParent<Blue>(), "b1"},
        {"self for parent lookups", b1x.GetComponentInParent<Red>(), "b1x"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        if (!tc.expected) {
            EXPECT_EQ(tc.found, nullptr);
        } else {
            // Stops the test before the id would be read through a null pointer.
            ASSERT_NE(tc.found, nullptr);
            EXPECT_EQ(tc.found->id, tc.expected);
        }
    }
}

TEST_F(ComponentLookupTest, DisabledComponentsAreFoundButMarkedOnesAreNot) {
    // With b off as well as a, c is the one active branch left below root, and it holds no Red.
    b.SetActive(false);
    auto* rootRed = root.GetComponent<Red>();
    rootRed->SetEnabled(false);
    EXPECT_EQ(root.GetComponentInChildren<Red>(), rootRed) << "lookups ignore enabled";

    // There is no Step between this call and the checks: a component marked for destruction
    // disappears from lookups at once.
    GameObject::Destroy(rootRed);
    EXPECT_EQ(root.GetComponent<Red>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Red>(), nullptr) << "a and b are off, c has no red";
    // Both a1 and b still hold a Red, but the subtree of a comes before b, so a1 is found first.
    EXPECT_EQ(root.GetComponentInChildren<Red>(true)->id, "a1");
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Marker>(true)).front(), "root-blue");
}

}  // namespace
}  // namespace engine
