/*
 * Starts the built executable in a child process, waits for it to end and hands back its exit
 * code, captured output and timings. Both public run methods go through Start, which builds the
 * argument and environment arrays, forks, and then either blocks in waitpid or polls when a signal
 * or a deadline is in play. Output goes to temporary files instead of pipes, so a child that
 * prints a lot cannot stall on a full pipe while the parent just waits. The environment overrides,
 * the deadline and the clock choice live in the object and carry over from run to run.
 */
#include "tests/app/CatnookProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace catnook::app::test {

namespace {

std::string ReadAll(std::FILE* file) {
    std::string text;
    // The child wrote through a descriptor sharing this file's offset, which now stands at the end
    // of the output.
    std::rewind(file);
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    return text;
}

// Whether the arguments run the game (and not the preferences or save tools, the content check or help)
// without a date or time of their own.
bool RunsGameOnTheSystemClock(const std::vector<std::string>& args) {
    // Whole arguments are compared at any position, so {"--data-dir", d, "prefs", "list"} is
    // recognised too.
    for (const std::string& a : args)
        if (a == "prefs" || a == "save" || a == "--validate-content" || a == "--help" || a == "-h" ||
            a == "--date" || a == "--time")
            return false;
    return true;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

CatnookProcess::CatnookProcess(const std::filesystem::path& sandbox) {
    overrides_["HOME"] = (sandbox / "home").string();
    // An empty optional means removal: Start drops the inherited variable and adds nothing in its
    // place.
    overrides_["XDG_DATA_HOME"] = std::nullopt;
    // The game speaks the device's language: runs are English wherever the suite runs, unless a
    // test sets a locale.
    overrides_["LANG"] = "C.UTF-8";
    // LC_ALL and LC_MESSAGES outrank LANG, so inherited values would defeat the line above.
    overrides_["LC_ALL"] = std::nullopt;
    overrides_["LC_MESSAGES"] = std::nullopt;
}

void CatnookProcess::SetEnv(const std::string& name, std::optional<std::string> value) {
    overrides_[name] = std::move(value);
}

ProcessResult CatnookProcess::Run(const std::vector<std::string>& args) const {
    return Start(args, std::nullopt);
}

ProcessResult CatnookProcess::RunAndSignal(const std::vector<std::string>& args, int signal,
                                           const std::function<bool()>& ready) const {
    return Start(args, Signal{signal, ready});
}

ProcessResult CatnookProcess::Start(const std::vector<std::string>& args,
                                    std::optional<Signal> signal) const {
    // Everything the child needs is built before fork: after it only async-signal-safe calls.
    std::vector<std::string> argvStrings{CATNOOK_BINARY};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    if (!realClock_ && RunsGameOnTheSystemClock(args)) {
        argvStrings.push_back("--date");
        argvStrings.push_back(kPinnedDate);
    }
    std::vector<char*> argv;
    // These pointers refer into argvStrings, which must not grow or change from here until execve.
    for (std::string& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        // Dropping the inherited entry makes an override replace the variable instead of adding a
        // second one of the same name.
        if (!overrides_.count(name)) envStrings.push_back(entry);
    }
    for (const auto& [name, value] : overrides_)
        if (value) envStrings.push_back(name + "=" + *value);
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
    std::unique_ptr<std::FILE, FileCloser> err(std::tmpfile());
    // Close-on-exec covers just this descriptor; the copy dup2 makes for standard input stays open
    // in the game.
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (!out || !err || devNull < 0) throw std::runtime_error("cannot set up the child's files");

    std::fflush(nullptr);
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(devNull);
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    }
    // An exit code of 127 can mean that execve failed. The child leaves through _exit so that no
    // exit handlers or destructors copied from the parent run.
    if (pid == 0) {
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(::fileno(out.get()), STDOUT_FILENO);
        ::dup2(::fileno(err.get()), STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(devNull);

    int status = 0;
    std::optional<std::chrono::milliseconds> signalledAt;
    const auto sinceStart = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     started);
    };
    if (!signal && !deadline_) {
        while (::waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR)
                throw std::runtime_error(std::string("waitpid failed: ") + std::strerror(errno));
        }
    } else {
        // Until it exits the child stays unreaped, so its pid cannot name another process yet.
        for (;;) {
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid) break;
            if (done < 0 && errno != EINTR)
                throw std::runtime_error(std::string("waitpid failed: ") + std::strerror(errno));
            // signalledAt doubles as the sent flag: the signal goes out once and ready is not
            // asked again.
            if (signal && !signalledAt && signal->ready()) {
                ::kill(pid, signal->number);
                signalledAt = sinceStart();
            }
            // The loop goes on until waitpid reaps the child, so a run killed here reports 128 + 9
            // = 137.
            if (deadline_ && sinceStart() >= *deadline_) ::kill(pid, SIGKILL);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    ProcessResult result;
    result.elapsed = sinceStart();
    result.signalledAt = signalledAt;
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    result.out = ReadAll(out.get());
    result.err = ReadAll(err.get());
    return result;
}

}  // namespace catnook::app::test
