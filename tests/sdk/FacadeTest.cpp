// The game reaches the SDK through its facade, Vantorell, and the placement names; the SDK's other
// headers are its own business.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vantorell {
namespace {

namespace fs = std::filesystem;

// Scans the source files under game as text and lists each SDK header outside the allowed set,
// with the file that includes it.
TEST(VantorellFacade, TheGameIncludesOnlyTheFacadeAndThePlacements) {
    const std::set<std::string> allowed{"sdk/Vantorell/Vantorell.h", "sdk/VantorellApp/VantorellConfig.h"};
    const std::string directive = "#include \"sdk/";
    std::vector<std::string> others;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(CATNOOK_SOURCE_DIR) / "game")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        ++files;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            // Searching backwards from position 0 can match only at the start of the line.
            if (line.rfind(directive, 0) != 0) continue;
            const std::string header = line.substr(10, line.find('"', 10) - 10);
            if (!allowed.count(header))
                others.push_back(fs::relative(entry.path(), CATNOOK_SOURCE_DIR).string() + ": " + header);
        }
    }
    // A walk that found no files would leave the list empty and pass for nothing.
    EXPECT_GT(files, 0);
    EXPECT_TRUE(others.empty()) << ::testing::PrintToString(others);
}

}  // namespace
}  // namespace vantorell
