/*
 * Picks the function that draws a component by looking up its runtime type in one shared map. The
 * map starts with the image, label and raw image drawers, and Register adds to it or overrides an
 * entry.
 */
#include "frontend/sdl/UIDrawTable.h"

#include <unordered_map>

#include "engine/object/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "extensions/UI/RawImage.h"
#include "frontend/sdl/ImageDrawer.h"
#include "frontend/sdl/LabelDrawer.h"
#include "frontend/sdl/RawImageDrawer.h"
#include "frontend/sdl/UIDrawContext.h"

namespace catnook::frontend {

namespace {

// Adapts a member call to the table's plain function type. The cast is unchecked and relies on the
// entry being keyed by RawImage.
void DrawRawImage(UIDrawContext& context, const engine::Component& component) {
    context.rawImages.Draw(static_cast<const extensions::RawImage&>(component), context.rect, context.groupAlpha);
}

std::unordered_map<std::type_index, UIDrawTable::DrawFunction>& Table() {
    // Built on first use, so a Register call during static initialisation already has a map to
    // write to.
    static std::unordered_map<std::type_index, UIDrawTable::DrawFunction> table{
        {std::type_index(typeid(engine::Image)), &ImageDrawer::Draw},
        {std::type_index(typeid(engine::Label)), &LabelDrawer::Draw},
        {std::type_index(typeid(extensions::RawImage)), &DrawRawImage},
    };
    return table;
}

}  // namespace

void UIDrawTable::Register(std::type_index type, DrawFunction draw) {
    // Assignment replaces an existing entry, so the last registration for a type wins.
    Table()[type] = draw;
}

UIDrawTable::DrawFunction UIDrawTable::Find(const engine::Component& component) {
    auto& table = Table();
    const auto it = table.find(std::type_index(typeid(component)));
    return it == table.end() ? nullptr : it->second;
}

}  // namespace catnook::frontend
