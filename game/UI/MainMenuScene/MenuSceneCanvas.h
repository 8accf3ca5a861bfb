/*
 * Gives other code one place from which to reach the menu's screens. The public pointers are for
 * whoever builds the scene to set, while the private ones are filled by Construct and handed out
 * by the accessors. These return null before Construct has run, and after it for a screen that
 * wasn't found. The class owns none of the objects it points to.
 */
#pragma once
// The menu's one canvas: finds its screens among its children, fills them with the current values
// when the scope initialises it, and switches the whole menu's input and backgrounds.

#include <functional>

#include "engine/object/Component.h"
#include "game/UI/ICanvas.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace catnook {

// Forward declarations are enough for the pointers held here; code that calls into a screen must
// include that screen's own header.
class CollectableRewardUI;
class CampaignMapUI;
class CollectionUI;
class DailyLevelUI;
class HintCollectUI;
class HintRewardUI;
class MenuSettingsUI;
class PlayLevelUI;
class SettingProggressionUI;

class MenuSceneCanvas : public engine::Component, public ICanvas {
public:
    // The group whose interactable flag stands for the whole menu's input; while it is null,
    // SetInteractable does nothing.
    engine::CanvasGroup* content = nullptr;
    engine::GameObject* bg = nullptr;
    engine::GameObject* blackBG = nullptr;

    void Construct();
    void Initialize() override;

    // Each accessor is named after the class it returns, which hides the class name inside this
    // scope. That is why the types here are written with catnook:: in front.
    catnook::PlayLevelUI* PlayLevelUI() const { return playLevelUI; }
    catnook::SettingProggressionUI* SettingProggressionUI() const { return settingProggressionUI; }
    catnook::HintCollectUI* HintCollectUI() const { return hintCollectUI; }
    catnook::HintRewardUI* HintRewardUI() const { return hintRewardUI; }
    catnook::CollectableRewardUI* CollectableRewardUI() const { return collectableRewardUI; }
    catnook::DailyLevelUI* DailyLevelUI() const { return dailyLevelUI; }
    catnook::CollectionUI* CollectionUI() const { return collectionUI; }
    catnook::CampaignMapUI* CampaignMapUI() const { return campaignMapUI; }
    catnook::MenuSettingsUI* MenuSettingsUI() const { return menuSettingsUI; }

    void SetInteractable(bool interactable) override;
    bool IsInteractable() const;
    // These do nothing for the menu: a caller that holds only an ICanvas changes no screen through
    // them.
    void ShowAllUI() override {}
    void HideAllUI() override {}
    void HideImmediatelyAllUI() override {}

    void ShowBG(std::function<void()> callback = {});
    void HideBG(std::function<void()> callback = {});
    void ShowBlackBG(std::function<void()> callback = {});
    void HideBlackBG(std::function<void()> callback = {});

private:
    catnook::PlayLevelUI* playLevelUI = nullptr;
    catnook::SettingProggressionUI* settingProggressionUI = nullptr;
    catnook::HintCollectUI* hintCollectUI = nullptr;
    catnook::HintRewardUI* hintRewardUI = nullptr;
    catnook::CollectableRewardUI* collectableRewardUI = nullptr;
    catnook::DailyLevelUI* dailyLevelUI = nullptr;
    catnook::CollectionUI* collectionUI = nullptr;
    catnook::CampaignMapUI* campaignMapUI = nullptr;
    catnook::MenuSettingsUI* menuSettingsUI = nullptr;
};

}  // namespace catnook
