/*
 * Passes a label to the text renderer in one of two ways: with the looks of its running character
 * animator, or in one colour. A disabled label draws nothing, and a holder without a current
 * animator falls through to the plain way.
 */
#include "frontend/sdl/LabelDrawer.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"
#include "frontend/sdl/TextRenderer.h"
#include "frontend/sdl/UIColour.h"
#include "frontend/sdl/UIDrawContext.h"
#include "kit/SimpleAnimation/TextAddon/TextAnimatorHolder.h"

namespace catnook::frontend {

void LabelDrawer::Draw(UIDrawContext& context, const engine::Component& component) {
    const auto& label = static_cast<const engine::Label&>(component);
    if (!label.enabled()) return;
    // A label animated per character is drawn character by character with their looks.
    if (const auto* holder =
            context.object->GetComponent<Features::SimpleAnimation::TextAddon::TextAnimatorHolder>()) {
        if (const auto* animator = holder->CurrentAnimator()) {
            context.text.Draw(label, context.rect, context.scale, context.groupAlpha, animator->Looks());
            return;
        }
    }
    // The colour goes in opaque because the label's own alpha is multiplied into the separate
    // opacity argument; putting it in both would risk fading twice.
    const Rgba colour{UIColour::Byte(label.color.r), UIColour::Byte(label.color.g),
                      UIColour::Byte(label.color.b), 255};
    context.text.Draw(label, context.rect, context.scale, colour, label.color.a * context.groupAlpha);
}

}  // namespace catnook::frontend
