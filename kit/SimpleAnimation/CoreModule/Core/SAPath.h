/*
 * Holds the menu paths and group names as compile-time text, so the views stay valid for the whole
 * process.
 */
#pragma once

#include <string_view>

namespace Features::SimpleAnimation {

// Names under which designers find the animation components and the groups of their settings.
struct SAPath {
    // The root is spelled out again in the six paths below rather than derived from this constant,
    // so a rename must change all seven.
    static constexpr std::string_view SimpleAnimation = "SimpleAnimation/";
    static constexpr std::string_view OnEnableFolder = "SimpleAnimation/OnEnable/";
    static constexpr std::string_view OnDisableFolder = "SimpleAnimation/OnDisable/";
    static constexpr std::string_view LoopFolder = "SimpleAnimation/Loop/";
    // Ends in the start of an entry name, not in a slash: followed by Scale it reads
    // "SimpleAnimation/OnEnable/OnEnable_Scale".
    static constexpr std::string_view OnEnable_ = "SimpleAnimation/OnEnable/OnEnable_";
    static constexpr std::string_view OnDisable_ = "SimpleAnimation/OnDisable/OnDisable_";
    static constexpr std::string_view Loop_ = "SimpleAnimation/Loop/Loop_";
    static constexpr std::string_view Scale = "Scale";
    static constexpr std::string_view Rotation = "Rotation";
    static constexpr std::string_view Position = "Position";
    static constexpr std::string_view Buttons = "Buttons";
    static constexpr std::string_view Settings = "Settings";
    static constexpr std::string_view TimeSettings = "TimeSettings";
    static constexpr std::string_view CurveSettings = "CurveSettings";
};

}  // namespace Features::SimpleAnimation
