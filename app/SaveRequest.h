#pragma once
// One invocation of the save transfer tool, as parsed from the command line.

#include <filesystem>

namespace catnook::app {

enum class SaveAction { Export, Import, Show };

struct SaveRequest {
    SaveAction action = SaveAction::Show;
    std::filesystem::path file;
};

}  // namespace catnook::app
