#pragma once
// `catnook --validate-content`: reads every content file, prints each problem on its own line
// and a one-line summary.

#include <filesystem>
#include <iosfwd>

namespace catnook::app {

class ValidateContentCommand {
public:
    // 0 when the content is clean, 1 when there are problems. With a report folder, the
    // findability report is written there too.
    static int Run(const std::filesystem::path& contentFolder, std::ostream& out,
                   const std::filesystem::path& findabilityReport = {});
};

}  // namespace catnook::app
