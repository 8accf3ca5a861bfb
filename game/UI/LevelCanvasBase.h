#pragma once
// What both level canvases share: their canvas group (whose interactable flag is the canvas's),
// the places other services read, the heads-up elements shown and hidden together, and the win
// and fail screens.

#include <vector>

#include "engine/object/Component.h"
#include "game/UI/ILevelCanvas.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace catnook {

class ComboUI;
class FailUI;
class GameplaySettingsUI;
class GoalUI;
class HintUI;
class LifeUI;
class MagicWandUI;
class MissUI;
class WinUI;

class LevelCanvasBase : public engine::Component, public ILevelCanvas {
public:
    // The heads-up elements (goal, lives, hint, settings button) in the order they show.
    std::vector<engine::GameObject*> hudElements;

    LevelCanvasVariableHolder* Variables() override;
    void SetInteractable(bool interactable) override;
    void ShowAllUI() override;
    void HideAllUI() override;
    void HideImmediatelyAllUI() override;
    // An end screen takes the whole screen: a settings window still open under it closes at once.
    void CloseWindows();

    catnook::WinUI* WinUI() const { return winUI; }
    catnook::FailUI* FailUI() const { return failUI; }
    catnook::LifeUI* LifeUI() const { return lifeUI; }
    catnook::HintUI* HintUI() const { return hintUI; }
    catnook::MagicWandUI* MagicWandUI() const { return magicWandUI; }
    catnook::GameplaySettingsUI* GameplaySettingsUI() const { return gameplaySettingsUI; }
    bool interactable() const;

    // Set once the scope's installer initialised it.
    bool initialized = false;

protected:
    // Finds the canvas group, the widgets and the end screens among the canvas's children.
    void FindWidgets();
    // The heads-up widgets first, then the end screens.
    void InitializeWidgets();

private:
    engine::CanvasGroup* myCanvasGroup = nullptr;
    LevelCanvasVariableHolder* levelCanvasVariableHolder = nullptr;
    catnook::GoalUI* goalUI = nullptr;
    catnook::LifeUI* lifeUI = nullptr;
    catnook::MissUI* missUI = nullptr;
    catnook::HintUI* hintUI = nullptr;
    catnook::WinUI* winUI = nullptr;
    catnook::FailUI* failUI = nullptr;
    catnook::ComboUI* comboUI = nullptr;
    catnook::MagicWandUI* magicWandUI = nullptr;
    catnook::GameplaySettingsUI* gameplaySettingsUI = nullptr;
};

}  // namespace catnook
