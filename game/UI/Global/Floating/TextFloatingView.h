#pragma once
// A text label shown by other screens at a screen point; whoever shows it hides it.

#include <string>

#include "game/UI/Global/Floating/FloatingView.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class TextFloatingView : public FloatingView {
public:
    static constexpr const char* kPrefabName = "TextFloatingView";
    // A big light digit, for counts over a dimmed screen.
    static constexpr const char* kCounterPrefabName = "CounterFloatingView";

    engine::Label* text = nullptr;

    // A font size of exactly -1 lets the label size itself.
    void Show(const std::string& textValue, float custonFontSize);
    static void BuildPrefab(engine::GameObject& root);
    static void BuildCounterPrefab(engine::GameObject& root);
};

}  // namespace catnook
