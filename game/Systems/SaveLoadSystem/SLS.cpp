#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

std::string SLS::Load(std::string_view key) const {
    return engine::PlayerPrefs::GetString(key, "");
}

bool SLS::StoredText(std::string_view key, std::string& text) const {
    // No record is stored with a NUL byte, so this comes back only for a key of another type.
    static const std::string kOtherType("\0", 1);
    text = engine::PlayerPrefs::GetString(key, kOtherType);
    if (text != kOtherType) return true;
    Unreadable(key, "it is stored as a number, not a text");
    return false;
}

void SLS::Unreadable(std::string_view key, std::string_view what) {
    engine::Log::Format(engine::LogLevel::Error,
                        "Stored record \"{}\" could not be read ({}); keeping defaults", key,
                        engine::Log::Value(what, engine::Log::kMaxLine));
}

void SLS::Save(std::string_view key, std::string_view json) {
    engine::PlayerPrefs::SetString(key, json);
}

}  // namespace catnook
