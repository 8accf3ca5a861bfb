/*
 * Keeps the list behind Canvas::Enabled matched to canvases being switched on and off.
 */
#include "engine/ui/Canvas.h"

namespace engine {

void Canvas::OnEnable() {
    enabled_.Add(this);
}

void Canvas::OnDisable() {
    enabled_.Remove(this);
}

}  // namespace engine
