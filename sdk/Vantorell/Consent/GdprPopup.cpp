/*
 * Asks the player for ad consent and records the answer. ShowPopup leaves the question to the
 * mediation SDK's own form when its GDPR flow applies; otherwise getInstance finds or creates the
 * single popup object and Show picks one of its four windows. Awake ties the button lists that
 * BuildPrefab fills to the click handlers. Accepting stores the consent and destroys the popup,
 * while closing just hides it, so the next ShowPopup reuses the same object. All of this turns on
 * instance_, which has to be cleared before a popup goes away.
 */
#include "sdk/Vantorell/Consent/GdprPopup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/time/Application.h"
#include "engine/ui/Button.h"
#include "kit/Popup/PopupWidgets.h"
#include "kit/Theme/Theme.h"
#include "sdk/Vantorell/Ads/VantorellAds.h"
#include "sdk/Vantorell/Consent/GdprManager.h"
#include "sdk/Vantorell/Localization/VantorellLocalization.h"

namespace vantorell {

using kit::PopupWidgets;

void GdprPopup::ShowPopup() {
    if (auto* mediation = VantorellAds::mediation(); mediation && mediation->IsConsentFlowGdpr()) {
        mediation->ShowConsentFormForExistingUser([] {});
        return;
    }
    if (auto* popup = getInstance()) popup->Show();
}

// Returns the cached popup if there is one, so repeated calls do not stack up copies that survive
// scene changes. Callers must handle null.
GdprPopup* GdprPopup::getInstance() {
    if (instance_) return instance_;
    auto& resources = engine::Engine::Current().resources();
    if (!resources.HasPrefab(kResourceName)) {
        engine::Log::Error("Vantorell: the consent popup's resource \"GdprPopup\" is missing");
        return nullptr;
    }
    engine::GameObject* object = resources.Instantiate(kResourceName);
    if (!object) return nullptr;
    object->SetName(kObjectName);
    engine::GameObject::DontDestroyOnLoad(object);
    // Hidden until Show has chosen a window, so a bare getInstance puts nothing on screen.
    object->SetActive(false);
    return instance_ = object->GetComponent<GdprPopup>();
}

void GdprPopup::Awake() {
    instance_ = this;
    for (auto* button : acceptButtons)
        subscriptions_.push_back(button->onClick.Subscribe([this] { ClickAccept(); }));
    for (auto* button : closeButtons)
        subscriptions_.push_back(button->onClick.Subscribe([this] { ClickClose(); }));
    // The key is copied into the handler, so a click does not depend on the linkButtons entry it
    // came from.
    for (auto& [button, key] : linkButtons)
        subscriptions_.push_back(button->onClick.Subscribe([this, link = key] { OpenURL(link); }));
}

void GdprPopup::OnDestroy() {
    // A popup destroyed after a newer one has taken over instance_ must not clear the newer one's
    // pointer.
    if (instance_ == this) instance_ = nullptr;
}

void GdprPopup::Show() {
    // Both link keys must be known to the localization table for the release windows. With one of
    // them missing and no consent yet, the choice below falls on testWindowWithAccept.
    const bool release = std::ranges::all_of(
        _urls, [](const std::string& key) { return !VantorellLocalization::NoLocalizationKey(key); });
    const bool consent = GdprManager::gdprConsent();
    // A popup reused after Close still has its last window active, so all four are switched off
    // before one is switched on.
    for (auto* window :
         {releaseWindowWithAccept, releaseWindowWithClose, testWindowWithAccept, testWindowWithClose})
        if (window) window->SetActive(false);
    engine::GameObject* shown = release ? (consent ? releaseWindowWithClose : releaseWindowWithAccept)
                                        : (consent ? testWindowWithClose : testWindowWithAccept);
    if (shown) shown->SetActive(true);
    gameObject().SetActive(true);
}

void GdprPopup::ClickAccept() {
    if (auto* mediation = VantorellAds::mediation()) mediation->SetHasUserConsent(true);
    GdprManager::setGdprConsent(true);
    // Dropped before the destruction, so a later getInstance builds a new popup instead of handing
    // out this one.
    if (instance_ == this) instance_ = nullptr;
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject());
}

void GdprPopup::ClickClose() {
    gameObject().SetActive(false);
}

void GdprPopup::OpenURL(const std::string& url) {
    // The argument is a key or a plain address. A table text wins over the link set in
    // GdprManager::statics, and a string that is neither a table key nor one of the two known keys
    // is opened as it stands. An empty result is logged and nothing opens.
    std::string target;
    if (!VantorellLocalization::NoLocalizationKey(url))
        target = VantorellLocalization::GetLocalizedText(url);
    else if (url == kTermOfUseKey)
        target = GdprManager::statics.gdprTermOfUseLink;
    else if (url == kPrivacyPolicyKey)
        target = GdprManager::statics.gdprPrivacyPolicyLink;
    else
        target = url;
    if (target.empty()) {
        engine::Log::Format(engine::LogLevel::Warning, "Vantorell: no link is configured for {}", url);
        return;
    }
    engine::Application::OpenURL(target);
}

namespace {

// One of the four windows: a title, the explanation, the two links and its one button.
engine::GameObject& ConsentWindow(GdprPopup& popup, engine::GameObject& parent, const char* name, bool test,
                                  bool withAccept) {
    auto& window = PopupWidgets::Window(parent, name, {900, 1000});
    PopupWidgets::Text(window, "title", test ? "Your privacy (test)" : "Your privacy", {0, 380}, {800, 120},
                       kit::Theme::Current().fonts().subheading);
    PopupWidgets::Text(window, "message",
                       withAccept ? "We and our ad partners use your device's data to show ads that suit you "
                                    "and to keep the game free. Tap Accept to agree."
                                  : "You have agreed to personalised ads. The terms and the policy below say "
                                    "what that means.",
                       {0, 130}, {800, 340}, kit::Theme::Current().fonts().body);
    // Every window adds its own pair of links, so the four calls in BuildPrefab leave eight
    // entries in linkButtons, two in acceptButtons and two in closeButtons.
    popup.linkButtons.emplace_back(
        &PopupWidgets::TextButton(window, "termsOfUseButton", "Terms of Use", {-200, -130}, {360, 110},
                                  kit::Theme::Current().palette().link),
        GdprPopup::kTermOfUseKey);
    popup.linkButtons.emplace_back(
        &PopupWidgets::TextButton(window, "privacyPolicyButton", "Privacy Policy", {200, -130}, {360, 110},
                                  kit::Theme::Current().palette().link),
        GdprPopup::kPrivacyPolicyKey);
    if (withAccept)
        popup.acceptButtons.push_back(&PopupWidgets::TextButton(
            window, "acceptButton", "Accept", {0, -350}, {500, 150}, kit::Theme::Current().palette().coral));
    else
        popup.closeButtons.push_back(&PopupWidgets::TextButton(
            window, "closeButton", "Close", {0, -350}, {500, 150}, kit::Theme::Current().palette().teal));
    window.SetActive(false);
    return window;
}

}  // namespace

void GdprPopup::BuildPrefab(engine::GameObject& root) {
    // The component has to exist before the windows, because ConsentWindow appends their buttons
    // to its lists. The two flags passed below are test, then withAccept.
    auto& popup = root.AddComponent<GdprPopup>();
    auto& backdrop = PopupWidgets::OverlayCanvas(root, 40);
    popup.releaseWindowWithAccept = &ConsentWindow(popup, backdrop, "releaseWindowWithAccept", false, true);
    popup.releaseWindowWithClose = &ConsentWindow(popup, backdrop, "releaseWindowWithClose", false, false);
    popup.testWindowWithAccept = &ConsentWindow(popup, backdrop, "testWindowWithAccept", true, true);
    popup.testWindowWithClose = &ConsentWindow(popup, backdrop, "testWindowWithClose", true, false);
}

}  // namespace vantorell
