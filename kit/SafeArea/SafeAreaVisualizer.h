#pragma once
// Shows the safe area while developing: every frame it refreshes the safe area and lays out a
// panel over it, one above it and one below it (the banner strip and the bottom inset).

#include "engine/object/Component.h"

namespace engine {
class RectTransform;
}

namespace kit {

class SafeAreaVisualizer : public engine::Component {
public:
    engine::RectTransform* safeAreaPanel = nullptr;
    engine::RectTransform* topPanel = nullptr;
    engine::RectTransform* bottomPanel = nullptr;

protected:
    void Update() override;
};

}  // namespace kit
