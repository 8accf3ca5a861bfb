/*
 * Writes JSON objects to an append-only file, one per line, each stamped with the UTC wall time.
 * Ready JSON values and hand-built member text take separate paths that meet in Write, which holds
 * the mutex for the whole line so that lines from several threads do not mix. If the file did not
 * open, the handle stays null and lines are dropped without further reports.
 */
#include "outside/native/DesktopEventLog.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/time/WallClock.h"

namespace catnook::outside {

namespace {

std::string UtcText(engine::WallClock::TimePoint at) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(at.time_since_epoch());
    // Rounding down, not toward zero, keeps the remainder within 0 to 999 before 1970 too: -1 ms
    // gives second -1 and 999 ms.
    const std::time_t seconds = static_cast<std::time_t>(floor<std::chrono::seconds>(sinceEpoch).count());
    const auto millis = sinceEpoch.count() - static_cast<long long>(seconds) * 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace

DesktopEventLog::DesktopEventLog(std::filesystem::path file) : path_(std::move(file)) {
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        engine::Log::Format(engine::LogLevel::Error, "Desktop event log: cannot open {}: {}", path_.string(),
                            std::strerror(errno));
        failureReported_ = true;
    }
}

DesktopEventLog::~DesktopEventLog() {
    if (file_) std::fclose(file_);
}

void DesktopEventLog::Append(nlohmann::ordered_json line) {
    // The line must be an object, or null, which becomes one; indexing any other JSON value by a
    // key throws.
    line["wall_time"] = UtcText(engine::WallClock::Now());
    // Invalid UTF-8 from the caller is replaced rather than losing the whole line.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text.push_back('\n');
    Write(text);
}

void DesktopEventLog::AppendMembers(std::string members) {
    std::string text;
    // The fixed text around the members takes 42 characters (1 + 14 + 24 + 3), so 48 spares a
    // second allocation.
    text.reserve(members.size() + 48);
    text.push_back('{');
    text += members;
    text += ",\"wall_time\":\"";
    text += UtcText(engine::WallClock::Now());
    text += "\"}\n";
    Write(text);
}

std::string DesktopEventLog::Quote(std::string_view text) {
    return nlohmann::ordered_json(text).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

void DesktopEventLog::Write(const std::string& text) {
    std::lock_guard lock(mutex_);
    if (!file_) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        // Only the first failure is logged, but later lines are still attempted.
        if (!failureReported_)
            engine::Log::Format(engine::LogLevel::Error, "Desktop event log: cannot write {}: {}",
                                path_.string(), std::strerror(errno));
        failureReported_ = true;
    }
}

nlohmann::ordered_json DesktopEventLog::ToJson(const engine::NativeValue& value) {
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
