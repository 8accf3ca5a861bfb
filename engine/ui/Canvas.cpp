/*
 * Maintains the shared list of enabled canvases, appending on enable and erasing on disable.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::OnEnable() {
    enabled_.push_back(this);
}

void Canvas::OnDisable() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
}

}  // namespace engine
