/*
 * Compares the label's text with a remembered copy in each LateUpdate and punches the transform
 * when they differ; disabling it puts the transform back at rest.
 */
#include "game/UI/Motion/PunchOnChange.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Label.h"

namespace catnook {

void PunchOnChange::LateUpdate() {
    const auto* label = GetComponent<engine::Label>();
    if (!label) return;
    if (seen_ && *seen_ != label->text) punching_.Play(punch, transform(), *this);
    if (!seen_ || *seen_ != label->text) seen_ = label->text;
}

void PunchOnChange::OnDisable() {
    punching_.Stop(transform());
}

}  // namespace catnook
