#pragma once
// The hint button: spends a hint through the level's hint service. Its count badge shows the
// stock; once the stock is empty an advertisement badge takes its place.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace catnook {

class LevelHintManager;

class HintUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::GameObject* hintCountContent = nullptr;
    engine::GameObject* hintRVContent = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Label* hintCountText = nullptr;

    void Construct(LevelHintManager* levelHintManager) { this->levelHintManager = levelHintManager; }
    void Initialize();
    void UpdateHintCount();
    engine::RectTransform* UseHintButtonTransform() const;

    void Show();
    void Hide();
    void HideImmediately();

private:
    LevelHintManager* levelHintManager = nullptr;
    engine::Subscription clicked;
    engine::Subscription hintLost;
    engine::Subscription applyStart;
    engine::Subscription applyEnd;
};

}  // namespace catnook
