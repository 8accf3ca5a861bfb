#pragma once
// The screen layer above every scene for the whole run: transition cover, floating messages,
// tutorial pointers, dimming mask.

#include "engine/object/Component.h"

namespace catnook {

class FloatingUI;
class MaskUI;
class TransitionUI;
class TutorialUI;

class GlobalCanvas : public engine::Component {
public:
    // Locates the overlays below the canvas.
    void Construct();
    void Initialize();

    catnook::TransitionUI* TransitionUI() const { return transitionUI; }
    catnook::TutorialUI* TutorialUI() const { return tutorialUI; }
    catnook::FloatingUI* FloatingUI() const { return floatingUI; }
    catnook::MaskUI* MaskUI() const { return maskUI; }

private:
    catnook::TransitionUI* transitionUI = nullptr;
    catnook::TutorialUI* tutorialUI = nullptr;
    catnook::FloatingUI* floatingUI = nullptr;
    catnook::MaskUI* maskUI = nullptr;
};

}  // namespace catnook
