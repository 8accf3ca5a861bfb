#include "frontend/sdl/LabelDrawer.h"

#include "engine/ui/Label.h"
#include "frontend/sdl/TextRenderer.h"
#include "frontend/sdl/UIColour.h"
#include "frontend/sdl/UIDrawContext.h"

namespace catnook::frontend {

void LabelDrawer::Draw(UIDrawContext& context, const engine::Component& component) {
    const auto& label = static_cast<const engine::Label&>(component);
    if (!label.enabled()) return;
    const Rgba colour{UIColour::Byte(label.color.r), UIColour::Byte(label.color.g),
                      UIColour::Byte(label.color.b), 255};
    context.text.Draw(label, context.rect, context.scale, colour, label.color.a * context.groupAlpha);
}

}  // namespace catnook::frontend
