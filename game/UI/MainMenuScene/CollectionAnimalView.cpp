/*
 * Draws one collection card in a locked or an opened look and passes taps on through OnClicked.
 * SetUp stores the animal and the template's look, Initialize draws the card and connects its
 * button, and Open switches it to the opened look later. Both looks go through UpdateView, which
 * reads `isOpened` and `collectableData`. SetUp has to come before Initialize, or UpdateView would
 * write unset defaults over the template's picture and name.
 */
#include "game/UI/MainMenuScene/CollectionAnimalView.h"

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/OwnedTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Systems/CollectionSystem/Data/CollectableData.h"

namespace catnook {

namespace {
constexpr glm::vec4 kCocoa{0.36f, 0.22f, 0.15f, 1};
constexpr glm::vec4 kGold{0.98f, 0.76f, 0.22f, 1};
// A locked animal is a soft cocoa shape on its card.
constexpr glm::vec4 kSilhouette{0.55f, 0.45f, 0.4f, 0.85f};

// A child filling the share of the card between two corners (fractions of the card).
engine::GameObject& Part(engine::GameObject& card, const char* name, glm::vec2 lowerLeft,
                         glm::vec2 upperRight) {
    // With no size beyond the anchors the child is exactly its share of the card and follows the
    // card's size. The icon's corners give it 0.8 of the width and 0.68 of the height: 240 by 272
    // on a card of 300 by 400.
    auto& object = engine::GameObject::CreateUI(name, &card);
    auto* rect = object.rectTransform();
    rect->anchorMin = lowerLeft;
    rect->anchorMax = upperRight;
    rect->sizeDelta = {0, 0};
    return object;
}
}  // namespace

// An empty name stays empty, without the suffix, which is how UpdateView notices that there is no
// picture.
std::string CollectionAnimalView::SilhouetteOf(const std::string& icon) {
    return icon.empty() ? icon : icon + "#silhouette";
}

void CollectionAnimalView::SetUp(std::shared_ptr<CollectableData> data, bool opened) {
    // Taken once only, before UpdateView first writes to these parts. On a later SetUp they may
    // already show an animal, which would then be saved as the locked look.
    if (!defaultsTaken) {
        defaultsTaken = true;
        if (animalIcon) {
            defaultAnimalIcon = animalIcon->sprite;
            defaultAnimalIconColor = animalIcon->color;
        }
        if (animalNameText) defaultAnimalName = animalNameText->text;
    }
    collectableData = std::move(data);
    isOpened = opened;
}

void CollectionAnimalView::Initialize() {
    UpdateView();
    if (clickButton) clickSubscription = clickButton->onClick.Subscribe([this] { onClicked_.Invoke(); });
}

void CollectionAnimalView::UpdateView() {
    // A card marked as opened but without data is drawn as locked, so the opened branches can use
    // the data without a check.
    const bool opened = isOpened && collectableData;
    if (animalIcon) {
        if (opened) {
            animalIcon->sprite = collectableData->Icon();
            animalIcon->color = {1, 1, 1, 1};
        } else {
            // The animal's own outline keeps the locked card a promise; without a picture the
            // template's placeholder stands in.
            const std::string silhouette = collectableData ? SilhouetteOf(collectableData->Icon()) : "";
            animalIcon->sprite = silhouette.empty() ? defaultAnimalIcon : silhouette;
            animalIcon->color = defaultAnimalIconColor;
        }
    }
    if (animalNameText) animalNameText->text = opened ? collectableData->Name() : defaultAnimalName;
    if (animalNameBG) animalNameBG->SetActive(opened);
}

// Calling this on a card already open just draws it again, so the collection can repeat it at each
// opening.
void CollectionAnimalView::Open() {
    isOpened = true;
    UpdateView();
}

// Answers a tap on a locked card: it shrinks to 0.9 in 0.2 seconds and springs back to 1 in
// another 0.2.
void CollectionAnimalView::PlayClosedAnimation() {
    engine::Transform* card = content ? &content->transform() : &gameObject().transform();
    auto get = [card] { return card->localScale; };
    auto set = [card](glm::vec3 scale) { card->localScale = scale; };
    // Stops a run still going from an earlier tap, as two would write the same scale. It finds
    // that run by the target set at the end of this method, so the two must name the same object.
    engine::Tweens::Kill(card);
    auto sequence = engine::OwnedTweens(*this).Sequence();
    sequence->Append(engine::Tweens::To(get, set, glm::vec3(0.9f), 0.2f));
    auto back = engine::Tweens::To(get, set, glm::vec3(1.0f), 0.2f);
    back->SetEase(engine::Ease::OutBack);
    sequence->Append(back);
    sequence->SetTarget(card);
}

// Builds the template in its locked look, the state that SetUp saves as the default.
void CollectionAnimalView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<CollectionAnimalView>();
    auto& content = engine::GameObject::CreateUI("content", &root);
    content.rectTransform()->Stretch();
    auto& card = content.AddComponent<engine::Image>();
    card.sprite = "panel";
    card.color = {0.93f, 0.85f, 0.73f, 1};
    view.clickButton = &content.AddComponent<engine::Button>();
    view.content = &content;

    auto& iconObject = Part(content, "animalIcon", {0.1f, 0.26f}, {0.9f, 0.94f});
    auto& icon = iconObject.AddComponent<engine::Image>();
    icon.sprite = CollectionAnimalView::SilhouetteOf("cathead");  // locked, for an animal without a picture
    icon.color = kSilhouette;
    // The icon, ribbon and name ignore raycasts, so a tap on them still reaches the button on
    // `content`.
    icon.raycastTarget = false;
    view.animalIcon = &icon;

    auto& nameBG = Part(content, "animalNameBG", {0.06f, 0.04f}, {0.94f, 0.22f});
    auto& ribbon = nameBG.AddComponent<engine::Image>();
    ribbon.sprite = "panel";
    ribbon.color = kGold;
    ribbon.raycastTarget = false;
    view.animalNameBG = &nameBG;

    auto& nameObject = Part(content, "animalNameText", {0.08f, 0.04f}, {0.92f, 0.22f});
    auto& name = nameObject.AddComponent<engine::Label>();
    name.text = "???";
    name.fontSize = 40;
    // A long name is drawn smaller, from size 40 down to 20 at the least.
    name.shrinkToFit = true;
    name.minFontSize = 20;
    name.color = kCocoa;
    name.raycastTarget = false;
    view.animalNameText = &name;
}

}  // namespace catnook
