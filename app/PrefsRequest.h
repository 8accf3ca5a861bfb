#pragma once
// One invocation of the preferences tool, as parsed from the command line.

#include <string>

#include "engine/prefs/Prefs.h"

namespace catnook::app {

enum class PrefsAction { List, Get, Set, Delete };

struct PrefsRequest {
    PrefsAction action = PrefsAction::List;
    std::string key;
    // For Set: the value to store, already an int when --int was given.
    engine::PrefValue value;
};

}  // namespace catnook::app
