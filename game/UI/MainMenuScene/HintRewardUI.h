#pragma once
// The hint reward screen the return flows open: the hints earned, claimed plainly or doubled by
// watching an advertisement. Closing raises OnHide before the hide animation starts.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace catnook {

class AdsManager;
class HintGlobalData;
class MenuSceneCanvas;

class HintRewardUI : public engine::Component {
public:
    static constexpr const char* kDefaultHeader = "Congratulations!";

    engine::GameObject* content = nullptr;
    engine::Label* headerText = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Label* rewardCountText = nullptr;
    std::string rewardCountFormat = "x{0}";
    engine::Button* claimRVButton = nullptr;
    engine::Button* claimButton = nullptr;
    int rewardCount = 0;

    void Construct(MenuSceneCanvas* menuSceneCanvas, HintGlobalData* hintGlobalData, AdsManager* adsManager);
    void Initialize();
    void SetHeaderText(const std::string& text);
    void Show(int rewardCount, std::function<void()> callback = {});
    void ProcessClaimClick();
    void ProcessClaimRVClick();
    void Hide(std::function<void()> callback = {});
    bool IsShown() const;
    // Screen pixels, origin bottom left: where the reward's flight starts.
    glm::vec3 RewardIconPos() const;

    engine::Sink<> OnHide{onHide_};

private:
    void Grant(int hints);
    void SetClaimable(bool claimable);

    engine::Event<> onHide_;
    MenuSceneCanvas* menuSceneCanvas = nullptr;
    HintGlobalData* hintGlobalData = nullptr;
    AdsManager* adsManager = nullptr;
    engine::Subscription claimSubscription;
    engine::Subscription claimRVSubscription;
};

}  // namespace catnook
