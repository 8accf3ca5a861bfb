#pragma once
// The player's consent to personalised ads: one flag in the preferences store, given by the
// consent popup's accept button and never withdrawn by the SDK.

#include <string>

namespace vantorell {

struct GdprManagerStatics {
    std::string gdprTermOfUseLink;
    std::string gdprPrivacyPolicyLink;
};

class GdprManager {
public:
    static constexpr const char* kConsentKey = "GDPRConsent";

    static bool gdprConsent() { return GetGDPRConsent(); }
    static void setGdprConsent(bool value) { SaveGDPRConsent(value); }
    static bool GetGDPRConsent();
    // Stored at once.
    static void SaveGDPRConsent(bool value);
    // Shows the consent popup unless consent is given.
    static void init();

    static inline GdprManagerStatics statics{};
    static void ResetStatics() { statics = GdprManagerStatics{}; }
};

}  // namespace vantorell
