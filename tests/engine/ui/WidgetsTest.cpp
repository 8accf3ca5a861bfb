// The menu widgets driven as a player drives them, through the pointer and the event system:
// scroll views (drag, inertia, clamping, clipping), layout groups, toggles and buttons.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycast.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

class WidgetsTest : public testing::EngineTest {
protected:
    WidgetsTest() {
        engine.registry().Register("ui", [](Scene&) {});
        engine.scenes().LoadScene("ui");
        Step();
        GameObject::Create("events").AddComponent<EventSystem>();
        canvas_ = &GameObject::CreateUI("canvas");
        canvas_->AddComponent<Canvas>();
    }
    ~WidgetsTest() override { Screen::Reset(); }

    // A box with its bottom left corner at (x, y) in layout units.
    GameObject& Box(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
        auto& o = GameObject::CreateUI(name, &parent);
        auto* r = o.rectTransform();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->anchoredPosition = at;
        r->sizeDelta = size;
        o.AddComponent<Image>();
        return o;
    }

    void Press(glm::vec2 p) {
        Input::FeedPointer(p);
        Input::FeedButton(true);
        Step();
    }
    void MoveTo(glm::vec2 p) {
        Input::FeedPointer(p);
        Step();
    }
    void Release(glm::vec2 p) {
        Input::FeedPointer(p);
        Input::FeedButton(false);
        Step();
    }

    // A 400 x 600 viewport at (100, 100) over a 400 x 2000 column of content.
    ScrollRect& ScrollView() {
        auto& view = Box(*canvas_, "view", {100, 100}, {400, 600});
        view.AddComponent<RectMask>();
        auto& scroll = view.AddComponent<ScrollRect>();
        auto& content = GameObject::CreateUI("content", &view);
        auto* r = content.rectTransform();
        r->anchorMin = r->anchorMax = r->pivot = {0, 1};
        r->sizeDelta = {400, 2000};
        content.AddComponent<Image>();
        scroll.content = &content;
        return scroll;
    }
    float ContentTop(ScrollRect& s) {
        const Rect r = UIRaycast::ScreenRect(*s.content);
        return r.y + r.height;
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(WidgetsTest, ScrollViewFollowsADragCoastsAfterItAndStaysClamped) {
    auto& scroll = ScrollView();
    Step();
    EXPECT_FLOAT_EQ(ContentTop(scroll), 700);

    // Dragging up shows what lies below: the content follows the pointer exactly.
    Press({300, 300});
    for (float y = 320; y <= 500; y += 20) MoveTo({300, y});
    EXPECT_NEAR(ContentTop(scroll), 900, 0.01);
    Release({300, 520});
    const float released = ContentTop(scroll);
    Step(10);
    const float coasted = ContentTop(scroll);
    EXPECT_GT(coasted, released + 20) << "no inertia";
    Step(10);
    EXPECT_LT(ContentTop(scroll) - coasted, coasted - released) << "inertia does not slow down";
    Step(600);
    EXPECT_EQ(scroll.velocity(), glm::vec2(0, 0));

    // However far it is flung, the content never leaves the viewport uncovered.
    Press({300, 150});
    for (float y = 150; y <= 690; y += 60) MoveTo({300, y});
    Release({300, 690});
    Step(600);
    EXPECT_FLOAT_EQ(UIRaycast::ScreenRect(*scroll.content).y, 100);
    Press({300, 690});
    for (float y = 690; y >= 110; y -= 60) MoveTo({300, y});
    Release({300, 110});
    Step(600);
    EXPECT_FLOAT_EQ(ContentTop(scroll), 700);
    // A horizontal drag moves nothing in a vertical view.
    Press({150, 400});
    MoveTo({450, 400});
    Release({450, 400});
    EXPECT_FLOAT_EQ(UIRaycast::ScreenRect(*scroll.content).x, 100);
}

TEST_F(WidgetsTest, ScrollViewClipsItsContentAndADragDoesNotClickWhatItStartedOn) {
    auto& scroll = ScrollView();
    auto& row = Box(*scroll.content, "row", {0, 1900}, {400, 100});
    int clicks = 0;
    auto sub = row.AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    // The content below the viewport is neither hit nor clickable.
    auto& hidden = Box(*scroll.content, "hidden", {0, 0}, {400, 100});
    hidden.AddComponent<Button>();
    Step();
    EXPECT_TRUE(UIRaycast::Clipped(hidden, {300, 50 + 0}));
    EXPECT_TRUE(UIRaycast::RaycastAll({300, 60}).empty());

    // The row sits at the top of the viewport: a tap clicks it, a drag over it does not.
    Press({300, 650});
    Release({300, 650});
    EXPECT_EQ(clicks, 1);
    Press({300, 650});
    MoveTo({300, 600});
    Release({300, 560});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, LayoutGroupsPlaceChildrenWithPaddingSpacingAndAlignment) {
    using D = LayoutGroup::Direction;
    struct Case {
        D direction;
        glm::vec2 alignment;
        std::vector<glm::vec2> origins;  // each child's bottom left corner, in the group
    } cases[] = {
        // A 300 x 300 group, padding 10 all round, spacing 5; children 100x40, 60x50, 80x30.
        {D::Vertical, {0, 1}, {{10, 250}, {10, 195}, {10, 160}}},
        {D::Vertical, {0.5f, 0.5f}, {{100, 175}, {120, 120}, {110, 85}}},
        {D::Horizontal, {0, 1}, {{10, 250}, {115, 240}, {180, 260}}},
        {D::Horizontal, {1, 0}, {{40, 10}, {145, 10}, {210, 10}}},
        // Cells of 120 x 50: two columns fit in the padded 280.
        {D::Grid, {0, 1}, {{10, 240}, {135, 240}, {10, 185}}},
    };
    for (const auto& c : cases) {
        auto& groupObject = Box(*canvas_, "group", {0, 0}, {300, 300});
        auto& group = groupObject.AddComponent<LayoutGroup>();
        group.direction = c.direction;
        group.padding = {10, 10, 10, 10};
        group.spacing = {5, 5};
        group.childAlignment = c.alignment;
        group.cellSize = {120, 50};
        std::vector<GameObject*> children{&Box(groupObject, "a", {0, 0}, {100, 40}),
                                          &Box(groupObject, "b", {0, 0}, {60, 50}),
                                          &Box(groupObject, "c", {0, 0}, {80, 30})};
        // An inactive child takes no place.
        Box(groupObject, "off", {0, 0}, {500, 500}).SetActive(false);
        Step();
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(static_cast<int>(c.direction) * 10 + static_cast<int>(i));
            const Rect r = UIRaycast::ScreenRect(*children[i]);
            EXPECT_FLOAT_EQ(r.x, c.origins[i].x);
            EXPECT_FLOAT_EQ(r.y, c.origins[i].y);
        }
        GameObject::Destroy(&groupObject);
        Step();
    }
}

TEST_F(WidgetsTest, ToggleFlipsOnAClickShowsItsGraphicAndReportsChanges) {
    auto& object = Box(*canvas_, "soundToggle", {0, 0}, {100, 100});
    auto& check = Box(object, "check", {10, 10}, {80, 80});
    auto& toggle = object.AddComponent<Toggle>();
    toggle.graphic = &check;
    std::vector<bool> changes;
    auto sub = toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Step();
    EXPECT_FALSE(check.activeSelf());

    Press({50, 50});
    Release({50, 50});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(check.activeSelf());
    Press({50, 50});
    Release({50, 50});
    EXPECT_FALSE(toggle.isOn());
    // Set from code: no event unless the value changes and notification is asked for.
    toggle.SetIsOn(false);
    toggle.SetIsOn(true, false);
    EXPECT_TRUE(check.activeSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle.interactable = false;
    Press({50, 50});
    Release({50, 50});
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItAsTheTopmost) {
    auto& object = Box(*canvas_, "playLevelButton", {0, 0}, {200, 100});
    int clicks = 0;
    auto sub = object.AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released elsewhere: no click. Pressed elsewhere, released on it: none.
    Press({50, 50});
    Release({500, 500});
    Press({500, 500});
    Release({50, 50});
    EXPECT_EQ(clicks, 1);
    // A panel drawn over it takes the press.
    Box(*canvas_, "cover", {0, 0}, {300, 300});
    Press({50, 50});
    Release({50, 50});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
