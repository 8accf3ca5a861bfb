#pragma once
// The rating window, once per install: shown by the provider, remembered in the preferences
// store as "RatePopupShown".

#include <memory>

#include "engine/core/Event.h"
#include "kit/RatePopup/IRatePopupProvider.h"

namespace kit {

struct RatePopupControllerStatics {
    std::shared_ptr<IRatePopupProvider> ratePopupProvider;
};

class RatePopupController {
public:
    static constexpr const char* RatePopupShownKey = "RatePopupShown";

    // The app-load hook (after the first scene): the kit's own star window.
    static void Initialize();
    static bool IsRatePopupShown();
    // Nothing without a provider or once shown; otherwise shows, stores the flag at once and
    // raises OnRatePopupShown.
    static void ShowRatePopup();
    static void SetProvider(std::shared_ptr<IRatePopupProvider> provider);
    // Raised after a show.
    static engine::Sink<> OnRatePopupShown() { return onRatePopupShown.sink(); }

    static inline RatePopupControllerStatics statics{};
    static void ResetStatics() { statics = RatePopupControllerStatics{}; }

private:
    static inline engine::Event<> onRatePopupShown;
};

}  // namespace kit
