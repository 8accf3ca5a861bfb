/*
 * Adds and removes graphics in the list that Graphic::Enabled returns.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Graphic::OnEnable() {
    enabled_.Add(this);
}

void Graphic::OnDisable() {
    enabled_.Remove(this);
}

}  // namespace engine
