#pragma once
// The kit's own star window, built from the app's resource "CustomRatePopupUI"; a top rating in
// it opens the store's review flow.

#include "kit/RatePopup/IRatePopupProvider.h"

namespace kit {

class AndroidCustomRatePopupProvider : public IRatePopupProvider {
public:
    void ShowRatePopup() override;
};

}  // namespace kit
