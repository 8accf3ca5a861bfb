#pragma once
// The screen layer above every scene for the whole run: transition cover, floating messages,
// tutorial pointers, dimming mask. (Messages and mask arrive with the overlay.)

#include "engine/object/Component.h"

namespace catnook {

class TransitionUI;
class TutorialUI;

class GlobalCanvas : public engine::Component {
public:
    // Locates the overlays below the canvas.
    void Construct();
    void Initialize();

    catnook::TransitionUI* TransitionUI() const { return transitionUI; }
    catnook::TutorialUI* TutorialUI() const { return tutorialUI; }

private:
    catnook::TransitionUI* transitionUI = nullptr;
    catnook::TutorialUI* tutorialUI = nullptr;
};

}  // namespace catnook
