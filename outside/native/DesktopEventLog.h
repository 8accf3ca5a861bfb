#pragma once
// The desktop's record of what the game handed to the native side: one JSON object per line in
// the data folder, flushed line by line so a crash loses nothing that was already sent.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/bridge/NativeBridge.h"
#include "engine/time/WallClock.h"

namespace catnook::outside {

class DesktopEventLog {
public:
    static constexpr const char* kFileName = "events.jsonl";

    // Opens the file for appending (created when missing). A file that cannot be opened is
    // reported once; the game goes on without the record.
    explicit DesktopEventLog(std::filesystem::path file);
    ~DesktopEventLog();
    DesktopEventLog(const DesktopEventLog&) = delete;
    DesktopEventLog& operator=(const DesktopEventLog&) = delete;

    // Adds "wall_time" (UTC, from the engine's wall clock) and writes the line.
    void Append(nlohmann::ordered_json line);
    // The same for a line the caller has written itself: `members` is the inside of a JSON
    // object, without the braces, and must be valid JSON on one line.
    void AppendMembers(std::string members);

    // A text as a JSON string, invalid UTF-8 replaced.
    static std::string Quote(std::string_view text);
    static void AppendQuoted(std::string& out, std::string_view text);

    const std::filesystem::path& path() const { return path_; }

    static nlohmann::ordered_json ToJson(const engine::NativeValue& value);

private:
    void Write(const std::string& line);
    // Adds the time as "YYYY-MM-DDTHH:MM:SS.mmmZ" (UTC).
    void AppendUtc(std::string& out, engine::WallClock::TimePoint at);

    std::filesystem::path path_;
    std::mutex mutex_;
    int file_ = -1;
    bool failureReported_ = false;
    // The text up to the seconds of the last second a line was stamped in: events come many a
    // second, and the calendar need not be worked out for each.
    std::mutex clockMutex_;
    std::int64_t stampedSecond_ = -1;
    std::string secondText_;
};

}  // namespace catnook::outside
