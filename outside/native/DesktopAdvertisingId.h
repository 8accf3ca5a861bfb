#pragma once
// The desktop's advertising identifier: a random GUID made on first use and kept in the data
// folder, so every run of one install reports the same id, as a device would.

#include <filesystem>
#include <string>
#include <string_view>

namespace catnook::outside {

class DesktopAdvertisingId {
public:
    static constexpr const char* kFileName = "advertising-id";

    // The kept id. When there is none, or the file does not hold one, a new id is made and kept;
    // an unreadable file is moved aside (".unreadable") rather than overwritten. When the id
    // cannot be written it still serves this run.
    static std::string LoadOrCreate(const std::filesystem::path& folder);

    // 8-4-4-4-12 lower-case hex groups.
    static bool IsWellFormed(std::string_view id);
    static std::string MakeRandom();
};

}  // namespace catnook::outside
