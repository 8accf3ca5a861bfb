#pragma once
// The hint-collect panel: how far the player is towards the next hint reward and its size.

#include <functional>
#include <string>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace catnook {

class HintGlobalData;
class ProggressionManager;

class HintCollectUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Label* targetCountText = nullptr;
    std::string targetCountTextFormat = "{0}/{1}";
    engine::Label* rewardCountText = nullptr;
    std::string rewardCountTextFormat = "x{0}";

    void Construct(HintGlobalData* hintGlobalData, ProggressionManager* proggressionManager);
    void UpdateView();
    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});
    void HideImmediately();

private:
    HintGlobalData* hintGlobalData = nullptr;
    ProggressionManager* proggressionManager = nullptr;
};

}  // namespace catnook
