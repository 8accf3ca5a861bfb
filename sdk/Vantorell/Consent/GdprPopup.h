#pragma once
// The SDK's consent popup, built from the app's resource "GdprPopup" and kept across scenes as
// "[GdprPopup]": release windows once the configuration has the two link texts, test windows
// before; the window with an accept button while consent is not given, the one with a close
// button after. Where the ad-mediation SDK places the player in the GDPR region, its own consent
// form is shown instead.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace vantorell {

class GdprPopup : public engine::Component {
public:
    static constexpr const char* kResourceName = "GdprPopup";
    static constexpr const char* kObjectName = "[GdprPopup]";
    static constexpr const char* kTermOfUseKey = "gdpr_term_of_use_link";
    static constexpr const char* kPrivacyPolicyKey = "gdpr_privacy_policy_link";

    engine::GameObject* releaseWindowWithAccept = nullptr;
    engine::GameObject* releaseWindowWithClose = nullptr;
    engine::GameObject* testWindowWithAccept = nullptr;
    engine::GameObject* testWindowWithClose = nullptr;
    std::vector<std::string> _urls{kTermOfUseKey, kPrivacyPolicyKey};
    // The windows' buttons: accept, close, and each link button with the key it opens.
    std::vector<engine::Button*> acceptButtons;
    std::vector<engine::Button*> closeButtons;
    std::vector<std::pair<engine::Button*, std::string>> linkButtons;

    static void ShowPopup();
    // The live popup, built from the resource when there is none; null without the resource.
    static GdprPopup* getInstance();
    static GdprPopup* instance() { return instance_; }

    void ClickAccept();
    void ClickClose();
    void OpenURL(const std::string& url);

    // The resource: the four windows with their texts, links and buttons.
    static void BuildPrefab(engine::GameObject& root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();

    static inline GdprPopup* instance_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace vantorell
