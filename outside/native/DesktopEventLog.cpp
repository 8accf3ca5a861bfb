/*
 * Appends JSON objects to a log file, one per line, each stamped with the UTC wall time. Append
 * takes a JSON value and AppendMembers takes ready-made member text; both stamp the line through
 * AppendUtc and pass it to Write, which puts it straight into the file descriptor. Two mutexes
 * guard separate state: one the cached second of the stamp, the other the file and the flag that
 * limits error reports.
 */
#include "outside/native/DesktopEventLog.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace catnook::outside {

DesktopEventLog::DesktopEventLog(std::filesystem::path file) : path_(std::move(file)) {
    // O_APPEND makes each write land at the current end of the file, so lines from earlier runs
    // are kept.
    file_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (file_ < 0) {
        engine::Log::Format(engine::LogLevel::Error, "Desktop event log: cannot open {}: {}", path_.string(),
                            std::strerror(errno));
        // Write returns early without a file, so this is the one report of a failed open.
        failureReported_ = true;
    }
}

DesktopEventLog::~DesktopEventLog() {
    if (file_ >= 0) ::close(file_);
}

void DesktopEventLog::AppendUtc(std::string& out, engine::WallClock::TimePoint at) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(at.time_since_epoch());
    // floor rounds down where a plain cast rounds towards zero, which keeps the milliseconds from
    // 0 to 999 before the epoch too: -1 ms gives second -1 and 999 ms.
    const auto second = floor<seconds>(sinceEpoch).count();
    const auto millis = static_cast<int>(sinceEpoch.count() - second * 1000);
    std::lock_guard lock(clockMutex_);
    // Formatting the date is the costly part, so its text is reused until the second changes; the
    // milliseconds are added fresh each time.
    if (second != stampedSecond_) {
        const auto whole = static_cast<std::time_t>(second);
        std::tm utc{};
        gmtime_r(&whole, &utc);
        secondText_ = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.", utc.tm_year + 1900, utc.tm_mon + 1,
                                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
        stampedSecond_ = second;
    }
    out += secondText_;
    const char digits[] = {static_cast<char>('0' + millis / 100), static_cast<char>('0' + millis / 10 % 10),
                           static_cast<char>('0' + millis % 10), 'Z'};
    // The array has no terminating NUL, so its length is passed along: 47 ms becomes the four
    // characters 047Z.
    out.append(digits, sizeof digits);
}

void DesktopEventLog::Append(nlohmann::ordered_json line) {
    std::string stamp;
    AppendUtc(stamp, engine::WallClock::Now());
    line["wall_time"] = std::move(stamp);
    // Invalid UTF-8 from the caller is replaced rather than losing the whole line.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text.push_back('\n');
    Write(text);
}

// Expects at least one member without the outer braces, as the stamp is joined on with a comma:
// "a":1 becomes {"a":1,"wall_time":"..."}. The additions take 42 characters for a four-digit year,
// within the 48 reserved.
void DesktopEventLog::AppendMembers(std::string members) {
    members.reserve(members.size() + 48);
    members.insert(members.begin(), '{');
    members += ",\"wall_time\":\"";
    AppendUtc(members, engine::WallClock::Now());
    members += "\"}\n";
    Write(members);
}

void DesktopEventLog::AppendQuoted(std::string& out, std::string_view text) {
    // Printable ASCII needs no escape; anything else goes through the serializer.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f && c != '"' &&
               c != '\\';
    });
    if (!plain) {
        out += nlohmann::ordered_json(text).dump(-1, ' ', false,
                                                 nlohmann::ordered_json::error_handler_t::replace);
        return;
    }
    out.push_back('"');
    out.append(text);
    out.push_back('"');
}

std::string DesktopEventLog::Quote(std::string_view text) {
    std::string out;
    AppendQuoted(out, text);
    return out;
}

void DesktopEventLog::Write(const std::string& text) {
    // Held until the whole line is out, since a line may take several write calls and another
    // thread's text must not fall between them.
    std::lock_guard lock(mutex_);
    if (file_ < 0) return;
    // Straight to the file, each line whole: nothing waits in a buffer a crash would lose.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(file_, text.data() + written, text.size() - written);
        // A signal can interrupt the call before anything is written; that is retried, while other
        // errors end the loop.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    if (written != text.size()) {
        if (!failureReported_)
            engine::Log::Format(engine::LogLevel::Error, "Desktop event log: cannot write {}: {}",
                                path_.string(), std::strerror(errno));
        failureReported_ = true;
    }
}

nlohmann::ordered_json DesktopEventLog::ToJson(const engine::NativeValue& value) {
    // An empty value becomes JSON null; the other alternatives convert by their own type.
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

}  // namespace catnook::outside
