/*
 * Keeps one random identifier in a file of the data folder and hands it out on each run.
 * LoadOrCreate returns the stored id if it passes IsWellFormed; otherwise it moves the file aside,
 * makes a new id and stores it through WriteWhole. Failures to move or write are logged, and the
 * caller still receives an id.
 */
#include "outside/native/DesktopAdvertisingId.h"


#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "sdk/Vantorell/VantorellDevice.h"

namespace catnook::outside {

namespace {

bool WriteWhole(const std::filesystem::path& file, const std::string& text) {
    // Written beside and renamed over, so a crash mid-write never leaves half an id.
    auto partial = file;
    partial += ".partial";
    {
        // The inner block closes the stream before the rename, and the flush brings out write
        // errors while the old file is still untouched.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

}  // namespace

bool DesktopAdvertisingId::IsWellFormed(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        // 32 hex digits and 4 dashes make the 36 characters; the dashes sit after 8, 12, 16 and 20
        // digits. Upper-case digits are refused.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string DesktopAdvertisingId::MakeRandom() {
    // A version 4 GUID from the run's seed, as the device's own id is made.
    return vantorell::VantorellDevice::NewGuid();
}

std::string DesktopAdvertisingId::LoadOrCreate(const std::filesystem::path& folder) {
    const auto file = folder / kFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string id = text.str();
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
        if (in && IsWellFormed(id)) return id;
        auto aside = file;
        aside += ".unreadable";
        std::filesystem::rename(file, aside, ec);
        // Returns without writing, because the file is still in place and a write would replace
        // its content.
        if (ec) {
            engine::Log::Format(
                engine::LogLevel::Error,
                "Desktop advertising id: {} does not hold an id and cannot be moved aside ({}); "
                "using a new id for this run only",
                file.string(), ec.message());
            return MakeRandom();
        }
        engine::Log::Format(
            engine::LogLevel::Warning,
            "Desktop advertising id: {} does not hold an id; moved it to {} and made a new one",
            file.string(), aside.string());
    }
    // Reached when no file was found or the old one has been moved away, so the name is free for
    // the new id.
    std::string id = MakeRandom();
    if (!WriteWhole(file, id + "\n"))
        engine::Log::Format(engine::LogLevel::Error,
                            "Desktop advertising id: cannot write {}; the id lasts for this run only",
                            file.string());
    return id;
}

}  // namespace catnook::outside
