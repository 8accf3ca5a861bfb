#pragma once
// Shows the banner when the menu starts, from a level threshold on.

#include "engine/object/Component.h"

namespace catnook {

class ProggressionManager;

class BannerManager : public engine::Component {
public:
    int showBannerAfterLevel = 10;

    void Construct(ProggressionManager* proggressionManager);
    void Initialize();

private:
    ProggressionManager* proggressionManager = nullptr;
};

}  // namespace catnook
