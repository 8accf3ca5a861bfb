#pragma once
// Something that shows a rating window: the kit's own star window, or the store's review flow.

namespace kit {

class IRatePopupProvider {
public:
    virtual ~IRatePopupProvider() = default;
    virtual void ShowRatePopup() = 0;
};

}  // namespace kit
