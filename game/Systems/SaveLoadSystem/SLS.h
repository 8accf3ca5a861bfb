#pragma once
// The save store: one JSON text per key in the preferences store. Owners read their record at
// start (applying the stored text over their defaults) and write it whole after each change.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/JsonObject.h"
#include "engine/object/Component.h"
#include "engine/prefs/PlayerPrefs.h"

namespace catnook {

class SLS : public engine::Component {
public:
    // The text stored under key, or "" when the key is absent.
    std::string Load(std::string_view key) const;

    // Serialises the record and stores the text under key, replacing any earlier value.
    template <class T>
    void Save(std::string_view key, const T& obj) {
        Save(key, std::string_view(engine::json::ToJson(obj)));
    }
    // Stores the text under key unchanged.
    void Save(std::string_view key, std::string_view json);
    void Save(std::string_view key, const char* json) { Save(key, std::string_view(json)); }

    // Applies the text stored under key over the record. What cannot be read (text that is not
    // JSON, members of the wrong type) keeps the record's current values and is logged as an
    // error naming the key; the stored text is left as it is until the owner next saves.
    template <class T>
    bool LoadOver(std::string_view key, T& record) const {
        auto result = engine::json::FromJsonOverwrite(Load(key), record);
        if (!result.ok)
            engine::Log::Format(engine::LogLevel::Error,
                                "Stored record \"{}\" could not be read ({}); keeping defaults", key,
                                result.error);
        return result.ok;
    }
};

}  // namespace catnook
