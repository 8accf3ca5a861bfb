/*
 * Maintains the shared list of enabled graphics, appending on enable and erasing on disable.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void Graphic::OnEnable() {
    enabled_.push_back(this);
}

void Graphic::OnDisable() {
    enabled_.erase(std::remove(enabled_.begin(), enabled_.end(), this), enabled_.end());
}

}  // namespace engine
