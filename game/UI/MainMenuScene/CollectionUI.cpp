/*
 * Runs the collection: it spawns one card per animal, opens those the player owns and switches
 * between the menu button, the grid screen and the description. The cards are made once in
 * Initialize, all locked, and kept in `createdCollectionViewMap` by animal id; each opening by the
 * button then updates them and the count from CollectablesManager. A tap on a card goes to
 * ProcessViewClick, which shows the description or the locked animation. Construct has to come
 * before Initialize, as no cards are made without the manager.
 */
#include "game/UI/MainMenuScene/CollectionUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIRaycast.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/CollectionSystem/Data/CollectableData.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/MainMenuScene/CollectionAnimalView.h"
#include "game/UI/MainMenuScene/DailyLevelUI.h"
#include "game/UI/MainMenuScene/HintCollectUI.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsUI.h"
#include "game/UI/MainMenuScene/PlayLevelUI.h"
#include "game/UI/MainMenuScene/SettingProggressionUI.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace catnook {

using Features::SimpleAnimation::SimpleAnimationExtensions;

void CollectionUI::Construct(GlobalCanvas* globalCanvas, MenuSceneCanvas* menuSceneCanvas,
                             CollectablesManager* collectablesManager, AdsManager* adsManager) {
    this->globalCanvas = globalCanvas;
    this->menuSceneCanvas = menuSceneCanvas;
    this->collectablesManager = collectablesManager;
    this->adsManager = adsManager;
}

void CollectionUI::Initialize() {
    auto on = [this](engine::Button* button, std::function<void()> action) {
        if (button) subscriptions.push_back(button->onClick.Subscribe(std::move(action)));
    };
    on(openButton, [this] { ProccessOpenButtonClick(); });
    // Closing undoes both halves of the opening: HideMainUI brings back the other menu parts, and
    // ShowButtonUI this screen's own button.
    on(mainCloseButton, [this] {
        HideMainUI();
        ShowButtonUI();
    });
    // There is no legendary list behind this tab; a tap shows the warning text, or nothing without
    // a global canvas.
    on(legendaryAnimalsButton, [this] {
        if (auto* floating = globalCanvas ? globalCanvas->FloatingUI() : nullptr)
            floating->AnimateWarning(legendaryAnimalsWarningText);
    });
    on(descriptionCloseButton,
       [this] { SimpleAnimationExtensions::SetInactiveWithAnimation(descriptionContent); });
    // The animals tab is the one shown; tapping it changes nothing.
    if (mainContent) mainContent->SetActive(false);
    if (descriptionContent) descriptionContent->SetActive(false);
    CreateMainUIViews();
}

void CollectionUI::CreateMainUIViews() {
    // A filled map means the cards already exist, so a repeated call makes no second set and adds
    // no second tap handlers.
    if (!collectablesManager || !createdCollectionViewMap.empty()) return;
    engine::GameObject* parent = animalViewsScrollRect ? animalViewsScrollRect->content : nullptr;
    if (!parent) parent = &gameObject();
    for (const auto& animal : collectablesManager->AllCollectables()) {
        // Two entries with the same id share one card, made from the first.
        if (!animal || createdCollectionViewMap.count(animal->UniqueID())) continue;
        auto* object = engine::Engine::Current().pool().Spawn(collectionAnimalViewPrefab, glm::vec3(0),
                                                              glm::quat(1, 0, 0, 0), parent);
        auto* card = object ? object->GetComponent<CollectionAnimalView>() : nullptr;
        // The same template serves each animal, so the first failure ends the loop with one error
        // instead of one per animal.
        if (!card) {
            engine::Log::Format(engine::LogLevel::Error, "Collection card template \"{}\" is missing",
                                collectionAnimalViewPrefab);
            return;
        }
        // Named by its animal, so a script can press one card of the grid by its path.
        object->SetName(fmt::format("{}_{}", CollectionAnimalView::kPrefabName, animal->UniqueID()));
        // SetUp goes first because it saves the template's look, which Initialize then draws over.
        // The card starts locked even for an owned animal; UpdateMainUIViews opens it when the
        // collection is opened.
        card->SetUp(animal, false);
        card->Initialize();
        createdCollectionViewMap[animal->UniqueID()] = card;
        // `animal` is captured by value, so the handler has its own copy and doesn't refer to the
        // loop variable.
        subscriptions.push_back(
            card->OnClicked.Subscribe([this, animal, card] { ProcessViewClick(animal, card); }));
    }
}

// The cards and the count are brought up to date before the screen is shown, so animals gained
// since the last visit are already open.
void CollectionUI::ProccessOpenButtonClick() {
    if (adsManager) adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_COLLECTION_CLICK);
    UpdateMainUIViews();
    UpdateMainUICollectionCount();
    ShowMainUI();
    HideButtonUI();
}

// Only ever opens cards: an animal that stopped being owned would keep its opened look. Owned ids
// without a card are passed over.
void CollectionUI::UpdateMainUIViews() {
    if (!collectablesManager) return;
    for (const auto& id : collectablesManager->OwnedCollectables())
        if (auto it = createdCollectionViewMap.find(id); it != createdCollectionViewMap.end())
            it->second->Open();
}

void CollectionUI::UpdateMainUICollectionCount() {
    if (!collectionCountText || !collectablesManager) return;
    // The format is a member and not a compile-time constant, so fmt checks it only at run time
    // and throws on a malformed one. The first argument is the owned count, the second the total:
    // "{}/{}" with 3 of 20 gives "3/20".
    collectionCountText->text =
        fmt::format(fmt::runtime(collectionCountTextFormat), collectablesManager->OwnedCollectables().size(),
                    collectablesManager->AllCollectables().size());
}

// Clears the other menu parts away before the screen comes in. The collection's own button is not
// among them, so callers pair this with HideButtonUI.
void CollectionUI::ShowMainUI(std::function<void()> callback) {
    if (menuSceneCanvas) {
        if (auto* play = menuSceneCanvas->PlayLevelUI()) play->HideImmediately();
        if (auto* setting = menuSceneCanvas->SettingProggressionUI()) setting->HideImmediately();
        if (auto* hintCollect = menuSceneCanvas->HintCollectUI()) hintCollect->HideImmediately();
        if (auto* daily = menuSceneCanvas->DailyLevelUI()) daily->HideButtonUI();
        if (auto* settings = menuSceneCanvas->MenuSettingsUI()) settings->HideButtonUI();
    }
    SimpleAnimationExtensions::SetActiveWithAnimation(mainContent, std::move(callback));
}

// Brings back the same five menu parts that ShowMainUI hides. The two lists have to change
// together, or a part would stay hidden after the collection closes.
void CollectionUI::HideMainUI(std::function<void()> callback) {
    if (menuSceneCanvas) {
        if (auto* play = menuSceneCanvas->PlayLevelUI()) play->Show();
        if (auto* setting = menuSceneCanvas->SettingProggressionUI()) setting->Show();
        if (auto* daily = menuSceneCanvas->DailyLevelUI()) daily->ShowButtonUI();
        if (auto* settings = menuSceneCanvas->MenuSettingsUI()) settings->ShowButtonUI();
        if (auto* hintCollect = menuSceneCanvas->HintCollectUI()) hintCollect->Show();
    }
    SimpleAnimationExtensions::SetInactiveWithAnimation(mainContent, std::move(callback));
}

bool CollectionUI::Owned(const std::string& uniqueID) const {
    if (!collectablesManager) return false;
    // Kept in one local list so that both iterators passed to std::find come from the same
    // container.
    const auto owned = collectablesManager->OwnedCollectables();
    return std::find(owned.begin(), owned.end(), uniqueID) != owned.end();
}

void CollectionUI::ProcessViewClick(const std::shared_ptr<CollectableData>& animal,
                                    CollectionAnimalView* card) {
    if (!animal) return;
    // Ownership is asked of the manager at the tap, not read from the card's `isOpened`, which is
    // only as fresh as the last update.
    if (!Owned(animal->UniqueID())) {
        if (card) card->PlayClosedAnimation();
        return;
    }
    if (descriptionIcon) descriptionIcon->sprite = animal->Icon();
    if (descriptionNameText) descriptionNameText->text = animal->Name();
    if (descriptionText) descriptionText->text = animal->Description();
    // Shown after the icon and texts are set, so the previous animal's description isn't seen.
    SimpleAnimationExtensions::SetActiveWithAnimation(descriptionContent);
    if (adsManager) adsManager->ShowInterstitial(vantorell::VantorellConfig::INT_COLLECTION_BUTTON);
}

void CollectionUI::ShowButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetActiveWithAnimation(buttonContent, std::move(callback));
}

void CollectionUI::HideButtonUI(std::function<void()> callback) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(buttonContent, std::move(callback));
}

// Switches the button off without the animation and, unlike HideButtonUI, takes no callback.
void CollectionUI::HideButtonUIImmediately() {
    if (buttonContent) buttonContent->SetActive(false);
}

// The middle of the button on the screen with z at 0, or the zero vector when there is no button.
glm::vec3 CollectionUI::OpenCollectionButtonPos() const {
    if (!buttonContent) return glm::vec3(0);
    return {engine::UIRaycast::ScreenRect(*buttonContent).center(), 0};
}

}  // namespace catnook
