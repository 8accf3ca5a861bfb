/*
 * Keeps the player's consent as an integer in PlayerPrefs, where only 1 counts as given, and shows
 * the consent popup at init while it is not.
 */
#include "sdk/Vantorell/Consent/GdprManager.h"

#include "engine/core/ProcessState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/Vantorell/Consent/GdprPopup.h"

namespace vantorell {

bool GdprManager::GetGDPRConsent() {
    return engine::PlayerPrefs::GetInt(kConsentKey, 0) == 1;
}

void GdprManager::SaveGDPRConsent(bool value) {
    engine::PlayerPrefs::SetInt(kConsentKey, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void GdprManager::init() {
    GdprPopup::getInstance();
    if (!gdprConsent()) GdprPopup::ShowPopup();
}

namespace {
// The registered reset clears the two link texts; the stored consent flag stays.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Sdk, [] { GdprManager::ResetStatics(); });
}  // namespace

}  // namespace vantorell
