/*
 * Installs the engine's URL handler, which logs each request, refuses what IsWebUrl rejects and
 * otherwise starts xdg-open if launching is enabled.
 */
#include "outside/native/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/time/Application.h"

extern char** environ;

namespace catnook::outside {

bool DesktopUrlOpener::IsWebUrl(std::string_view url) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        std::ranges::transform(out, out.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    };
    const std::string head = lower(url.substr(0, 8));
    const bool scheme = head.starts_with("http://") || head.starts_with("https://");
    // Spaces, control characters and non-ASCII bytes are refused, so a URL has to arrive
    // percent-encoded.
    const bool printable = std::ranges::all_of(url, [](unsigned char c) { return c > 0x20 && c < 0x7f; });
    return scheme && printable && url.size() > 8;
}

void DesktopUrlOpener::Install(std::shared_ptr<DesktopEventLog> log, bool launchBrowser) {
    engine::Application::SetUrlOpener([log, launchBrowser](const std::string& url) {
        const bool web = IsWebUrl(url);
        // Logged before the checks, so refused requests are recorded too. "opened" tells that a
        // launch will be tried, not that it succeeded.
        if (log)
            log->Append(
                {{"source", "url"}, {"call", "openURL"}, {"url", url}, {"opened", web && launchBrowser}});
        if (!web) {
            engine::Log::Format(engine::LogLevel::Warning,
                                "Desktop: not opening '{}': only http and https links open", url);
            return;
        }
        if (!launchBrowser) return;
        // argv needs writable char pointers, hence the local copies. No shell parses the command
        // here, so "&" or ";" in the URL stays part of the one argument.
        std::string program = "xdg-open";
        std::string argument = url;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0)
            engine::Log::Format(engine::LogLevel::Warning, "Desktop: could not start xdg-open for {}", url);
        else  // reaped when it ends, so no zombie stays behind
            std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    });
}

}  // namespace catnook::outside
