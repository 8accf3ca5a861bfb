// What lies under the pointer: raycast targets in screen rectangles, honouring canvas groups.

#include "engine/ui/UIRaycast.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"

#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

class UIRaycastTest : public testing::EngineTest {
protected:
    UIRaycastTest() {
        Screen::SetSize(1000, 2000);
        engine.registry().Register("ui", [](Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
    }
    ~UIRaycastTest() override { Screen::Reset(); }

    GameObject& Canvas(int order) {
        auto& c = GameObject::CreateUI("Canvas");
        auto& canvas = c.AddComponent<engine::Canvas>();
        canvas.sortingOrder = order;
        canvas.scaler.referenceResolution = {1000, 2000};  // one layout unit per pixel
        return c;
    }
    // A 100x100 image whose bottom left corner is at (x, y) on the screen.
    GameObject& Box(GameObject& parent, const char* name, float x, float y) {
        auto& o = GameObject::CreateUI(name, &parent);
        auto* r = o.rectTransform();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = {x, y};
        r->sizeDelta = {100, 100};
        o.AddComponent<Image>();
        return o;
    }
    std::vector<std::string> NamesAt(glm::vec2 p) {
        std::vector<std::string> names;
        for (auto* o : UIRaycast::RaycastAll(p)) names.push_back(o->name());
        return names;
    }
};

TEST_F(UIRaycastTest, HitsAreTopmostFirstAndRespectTargetsAndGroups) {
    auto& low = Canvas(0);
    auto& high = Canvas(5);
    Box(low, "under", 0, 0);
    auto& over = Box(high, "over", 50, 50);
    auto& later = Box(low, "later", 20, 20);
    EXPECT_EQ(NamesAt({60, 60}), (std::vector<std::string>{"over", "later", "under"}));
    EXPECT_EQ(NamesAt({100, 100}), (std::vector<std::string>{"over", "later", "under"}));  // edges count
    EXPECT_TRUE(NamesAt({500, 500}).empty());

    // A canvas of its own inside another keeps its place in the layout.
    auto& lifted = Box(low, "lifted", 300, 300);
    lifted.AddComponent<engine::Canvas>().overrideSorting = true;
    EXPECT_EQ(NamesAt({350, 350}), (std::vector<std::string>{"lifted"}));

    over.AddComponent<CanvasGroup>().blocksRaycasts = false;
    later.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(NamesAt({60, 60}), (std::vector<std::string>{"under"}));
    // A group that ignores its parents can take raycasts again below one that blocks none.
    auto& silenced = GameObject::CreateUI("silenced", &low);
    silenced.rectTransform()->Stretch();
    silenced.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Box(silenced, "muted", 500, 500);
    auto& again = Box(silenced, "again", 700, 700);
    again.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_TRUE(NamesAt({550, 550}).empty());
    EXPECT_EQ(NamesAt({750, 750}), (std::vector<std::string>{"again"}));

    low.SetActive(false);
    EXPECT_TRUE(NamesAt({60, 60}).empty());
}

TEST_F(UIRaycastTest, ChildrenAreLaidOutInTheirParentsRectangle) {
    auto& canvas = Canvas(0);
    auto& panel = Box(canvas, "panel", 200, 300);
    auto& child = GameObject::CreateUI("child", &panel);
    child.rectTransform()->Stretch();
    child.AddComponent<Label>();
    Rect r = UIRaycast::ScreenRect(child);
    EXPECT_EQ(r.x, 200);
    EXPECT_EQ(r.y, 300);
    EXPECT_EQ(r.width, 100);
    EXPECT_EQ(UIRaycast::ScreenRect(canvas).width, 1000);
}

}  // namespace
}  // namespace engine
