#pragma once
// Runs the built catnook executable as a player would, capturing its exit code and output.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace catnook::app::test {

struct ProcessResult {
    int exitCode = -1;  // 128 + signal number when it was killed
    std::string out;
    std::string err;
    std::chrono::milliseconds elapsed{0};                  // wall-clock time from start to exit
    std::optional<std::chrono::milliseconds> signalledAt;  // when RunAndSignal sent its signal
};

class CatnookProcess {
public:
    // HOME points into `sandbox` and XDG_DATA_HOME is unset, so a run that forgets --data-dir still
    // never touches the real home folder; the locale is C (English) until a test sets one.
    explicit CatnookProcess(const std::filesystem::path& sandbox);

    // Sets (or, with nothing, unsets) a variable for the runs that follow.
    void SetEnv(const std::string& name, std::optional<std::string> value);

    // A game run starts its wall clock at kPinnedDate (noon) unless its arguments give a date or a
    // time; after this call runs keep the system's clock, for a test that needs it.
    void UseRealClock() { realClock_ = true; }
    static constexpr const char* kPinnedDate = "2027-01-01";

    // Runs still going after this long are killed (exit code 128 + SIGKILL), so a hang fails the
    // test instead of stopping the suite.
    void SetDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }

    ProcessResult Run(const std::vector<std::string>& args) const;
    // Like Run, sending `signal` to the process once `ready` (asked every few milliseconds) holds.
    ProcessResult RunAndSignal(const std::vector<std::string>& args, int signal,
                               const std::function<bool()>& ready) const;

private:
    struct Signal {
        int number;
        std::function<bool()> ready;
    };
    ProcessResult Start(const std::vector<std::string>& args, std::optional<Signal> signal) const;

    std::map<std::string, std::optional<std::string>> overrides_;
    std::optional<std::chrono::milliseconds> deadline_;
    bool realClock_ = false;
};

}  // namespace catnook::app::test
