#pragma once

namespace engine {

// How a looping tween goes on after each loop.
enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // plays the loop backwards, then forwards again; each leg counts as one loop
    Incremental,  // carries on from where the loop ended, adding end - start every loop
};

}  // namespace engine
