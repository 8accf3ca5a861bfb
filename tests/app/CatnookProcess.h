#pragma once
// Runs the built catnook executable as a player would, capturing its exit code and output.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace catnook::app::test {

struct ProcessResult {
    int exitCode = -1;  // 128 + signal number when it was killed
    std::string out;
    std::string err;
};

class CatnookProcess {
public:
    // HOME points into `sandbox` and XDG_DATA_HOME is unset, so a run that forgets --data-dir still
    // never touches the real home folder.
    explicit CatnookProcess(const std::filesystem::path& sandbox);

    // Sets (or, with nothing, unsets) a variable for the runs that follow.
    void SetEnv(const std::string& name, std::optional<std::string> value);

    ProcessResult Run(const std::vector<std::string>& args) const;

private:
    std::map<std::string, std::optional<std::string>> overrides_;
};

}  // namespace catnook::app::test
