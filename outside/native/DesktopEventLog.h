#pragma once
// The desktop's record of what the game handed to the native side: one JSON object per line in
// the data folder, flushed line by line so a crash loses nothing that was already sent.

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/bridge/NativeBridge.h"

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

    const std::filesystem::path& path() const { return path_; }

    static nlohmann::ordered_json ToJson(const engine::NativeValue& value);

private:
    std::filesystem::path path_;
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool failureReported_ = false;
};

}  // namespace catnook::outside
