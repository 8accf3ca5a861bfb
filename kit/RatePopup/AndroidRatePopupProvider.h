#pragma once
// The store's own review flow, through the native rate-popup wrapper.

#include "kit/RatePopup/IRatePopupProvider.h"

namespace kit {

class AndroidRatePopupProvider : public IRatePopupProvider {
public:
    static constexpr const char* RatePopupJavaWrapper = "com.ratepopup.wrapper.RatePopupJavaWrapper";

    void ShowRatePopup() override;
};

}  // namespace kit
