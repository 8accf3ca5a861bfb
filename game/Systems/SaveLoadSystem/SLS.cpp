/*
 * Passes record text to and from the preferences store, with "" standing for an absent key.
 */
#include "game/Systems/SaveLoadSystem/SLS.h"

namespace catnook {

std::string SLS::Load(std::string_view key) const {
    return engine::PlayerPrefs::GetString(key, "");
}

void SLS::Save(std::string_view key, std::string_view json) {
    engine::PlayerPrefs::SetString(key, json);
}

}  // namespace catnook
