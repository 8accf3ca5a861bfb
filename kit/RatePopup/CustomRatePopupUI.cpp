/*
 * Runs a star rating window from construction to removal. BuildPrefab creates the widgets and
 * stores pointers to them, Initialize subscribes to the buttons and fades the window in, and star
 * taps then rewrite the rating and the icons. Submit and Cancel both end in Hide, which destroys
 * the object once its fade is over. Both fades go through Animate, which takes input away before
 * it starts.
 */
#include "kit/RatePopup/CustomRatePopupUI.h"

#include <glm/common.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/Popup/PopupWidgets.h"

namespace kit {

namespace {
constexpr float kShineSeconds = 0.5f;
constexpr float kShineScale = 1.3f;
}  // namespace

void CustomRatePopupUI::Initialize(std::shared_ptr<IRatePopupProvider> provider) {
    ratingPopupProvider = std::move(provider);
    subscriptions_.clear();
    if (submitButton) subscriptions_.push_back(submitButton->onClick.Subscribe([this] { Submit(); }));
    if (cancelButton) subscriptions_.push_back(cancelButton->onClick.Subscribe([this] { Cancel(); }));
    // The index is captured by value, so each button keeps its own: the third passes 2 and gives a
    // rating of 3.
    for (std::size_t i = 0; i < starButtons.size(); ++i)
        if (starButtons[i])
            subscriptions_.push_back(
                starButtons[i]->onClick.Subscribe([this, i] { SelectStar(static_cast<int>(i)); }));
    Show();
}

void CustomRatePopupUI::SelectStar(int i) {
    rating = i + 1;
    // Every star is rewritten, not just the tapped one, so a lower choice also empties icons:
    // going from 5 to i = 2 keeps stars 0 to 2 lit and empties 3 and 4.
    for (int j = 0; j < static_cast<int>(stars.size()); ++j) {
        auto& star = stars[static_cast<std::size_t>(j)];
        star.active = j <= i;
        if (star.icon) star.icon->sprite = star.active ? fullStar : emptyStar;
        if (star.active) Shine(j);
    }
}

// The lit stars shine from staggered points: star j starts at 1 - j/5 of the shine.
void CustomRatePopupUI::Shine(int j) {
    auto* icon = stars[static_cast<std::size_t>(j)].icon;
    if (!icon) return;
    auto& transform = icon->gameObject().transform();
    // For j = 4 this is 0.8, so the icon starts at scale 1.24 and shrinks to 1 in 0.4 seconds.
    const float left = static_cast<float>(j) / kStars;
    const float from = glm::mix(1.0f, kShineScale, left);
    transform.localScale = glm::vec3(from);
    // Star 0 has no shine left: its scale is already 1 and a tween would last zero seconds.
    if (left <= 0) return;
    engine::OwnedTweens(*icon)
        .FromTo([&transform](glm::vec3 s) { transform.localScale = s; }, glm::vec3(from), glm::vec3(1),
                kShineSeconds * left)
        ->SetUpdate(true);
}

void CustomRatePopupUI::Show() {
    // Replaces the initial rating of 6 with 5, so submitting without touching a star counts as
    // five stars.
    SelectStar(kStars - 1);
    // Touches are taken once the window has faded in.
    Animate(true, engine::Ease::OutBack, [group = canvasGroup] {
        if (!group) return;
        group->interactable = true;
        group->blocksRaycasts = true;
    });
}

void CustomRatePopupUI::Submit() {
    if (rating > 4 && ratingPopupProvider) ratingPopupProvider->ShowRatePopup();
    Hide();
}

void CustomRatePopupUI::Cancel() {
    Hide();
}

void CustomRatePopupUI::Hide() {
    // Destruction waits for the end callback, so the window stays up while it fades and shrinks.
    Animate(false, engine::Ease::InBack, [object = &gameObject()] { engine::GameObject::Destroy(object); });
}

void CustomRatePopupUI::Animate(bool in, engine::Ease ease, std::function<void()> onFaded) {
    const float from = in ? 0.0f : 1.0f, to = in ? 1.0f : 0.0f;
    if (mainContent) {
        auto& transform = mainContent->transform();
        engine::OwnedTweens(*this)
            .FromTo([&transform](glm::vec3 s) { transform.localScale = s; }, glm::vec3(from), glm::vec3(to),
                    kFadeSeconds)
            ->SetEase(ease)
            .SetUpdate(true);
    }
    // With no group there is no fade to wait for, so the callback runs at once, without waiting
    // for the scale tween above.
    if (!canvasGroup) {
        onFaded();
        return;
    }
    auto* group = canvasGroup;
    // Input goes off in both directions. Show's callback turns it back on; after Hide it stays
    // off, so a second tap cannot submit again during the fade.
    group->interactable = false;
    group->blocksRaycasts = false;
    engine::OwnedTweens(*this)
        .FromTo([group](float a) { group->alpha = a; }, from, to, kFadeSeconds)
        ->SetEase(ease)
        .SetUpdate(true)
        .OnComplete(std::move(onFaded));
}

void CustomRatePopupUI::BuildPrefab(engine::GameObject& root) {
    auto& popup = root.AddComponent<CustomRatePopupUI>();
    auto& backdrop = PopupWidgets::OverlayCanvas(root, 45);
    popup.canvasGroup = &backdrop.AddComponent<engine::CanvasGroup>();
    // Starts invisible, so nothing flashes up before Initialize begins the fade.
    popup.canvasGroup->alpha = 0;
    auto& window = PopupWidgets::Window(backdrop, "mainContent", {900, 760});
    popup.mainContent = &window;
    PopupWidgets::Text(window, "title", "Enjoying Catnook?", {0, 250}, {800, 110}, 72);
    PopupWidgets::Text(window, "message", "Tap a star to rate the game.", {0, 140}, {800, 80}, 44);
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "starButton" + std::to_string(i + 1);
        auto& starObject =
            PopupWidgets::Element(window, name.c_str(), {-320.0f + 160.0f * i, -10}, {140, 140});
        // A fully transparent image takes the touches, while the smaller icon inside it only
        // draws. Shine scales that icon alone, so the touch area keeps its size.
        auto& hit = starObject.AddComponent<engine::Image>();
        hit.color = {1, 1, 1, 0};
        hit.raycastTarget = true;
        popup.starButtons.push_back(&starObject.AddComponent<engine::Button>());
        auto& icon =
            PopupWidgets::Element(starObject, "icon", {0, 0}, {130, 130}).AddComponent<engine::Image>();
        icon.sprite = popup.emptyStar;
        icon.raycastTarget = false;
        // Pushed in the same pass as the button, so one index means the same star in both lists.
        popup.stars.push_back({&icon, false});
    }
    popup.cancelButton = &PopupWidgets::TextButton(window, "cancelButton", "Not now", {-210, -250},
                                                   {360, 130}, PopupWidgets::kGrey);
    popup.submitButton = &PopupWidgets::TextButton(window, "submitButton", "Submit", {210, -250}, {360, 130},
                                                   PopupWidgets::kGreen);
}

}  // namespace kit
