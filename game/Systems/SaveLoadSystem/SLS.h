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
    // JSON, members of the wrong type, a value stored as a number, a text that names none of the
    // record's fields) keeps the record's current values and is logged as one error naming the
    // key and what was wrong; the stored text is left as it is until the owner next saves. An
    // absent key is a first run: the defaults, quietly.
    template <class T>
    bool LoadOver(std::string_view key, T& record) const {
        if (!engine::PlayerPrefs::HasKey(key)) return true;
        std::string text;
        if (!StoredText(key, text)) return false;
        auto result = engine::json::FromJsonOverwrite(text, record);
        if (result.ok && result.knownMembers == 0) {
            result.ok = false;
            result.error =
                engine::json::detail::IsBlank(text) ? "it is empty" : "it names none of the record's fields";
        }
        if (!result.ok) Unreadable(key, result.error);
        return result.ok;
    }

private:
    // The text stored under a key that is there; false, after logging why, when it holds a number.
    bool StoredText(std::string_view key, std::string& text) const;
    static void Unreadable(std::string_view key, std::string_view what);
};

}  // namespace catnook
