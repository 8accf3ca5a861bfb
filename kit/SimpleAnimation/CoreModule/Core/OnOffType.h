/*
 * The two states that a Toggle stores.
 */
#pragma once

namespace Features::SimpleAnimation {

enum class OnOffType {
    // A zeroed value reads as On, while Toggle starts at Off.
    On = 0,
    Off = 1,
};

}  // namespace Features::SimpleAnimation
