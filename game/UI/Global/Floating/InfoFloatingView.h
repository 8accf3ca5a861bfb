#pragma once
// An explanation label shown by other screens at a screen point; whoever shows it hides it.

#include "game/UI/Global/Floating/FloatingView.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace catnook {

class InfoFloatingView : public FloatingView {
public:
    static constexpr const char* kPrefabName = "InfoFloatingView";

    engine::Label* infoText = nullptr;

    void Show(const std::string& infoTextValue);
    static void BuildPrefab(engine::GameObject& root);
};

}  // namespace catnook
