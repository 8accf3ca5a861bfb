/*
 * Keeps preferences in an ordered map from text key to a variant. Getters go through Find, which
 * checks both the key and the stored type, and fall back to the caller's default. Setters go
 * through Put, except that SetString first tries to reuse an existing text value.
 */
#include "engine/prefs/MemoryPrefs.h"

#include <utility>

namespace engine {

namespace {
// Null when the key is missing or holds another type; values are not converted. After
// SetInt("level", 3), GetFloat("level", 1.5f) gives 1.5. The pointer refers into the map, so it
// must be used before the entry is changed or erased.
template <class V, class Map>
const V* Find(const Map& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<V>(&it->second);
}
}  // namespace

// True for a key of any type, so a getter may still return its default for it.
bool MemoryPrefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Find<int>(values_, key);
    return v ? *v : defaultValue;
}

float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Find<float>(values_, key);
    return v ? *v : defaultValue;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string defaultValue) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::move(defaultValue);
}

template <class V>
void MemoryPrefs::Put(std::string_view key, V&& value) {
    // Look up first so that overwriting an existing key (the common case) allocates no new key.
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), PrefValue(std::forward<V>(value)));
    else
        it->second = PrefValue(std::forward<V>(value));
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void MemoryPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    // Rewriting a text key reuses its buffer.
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (auto* text = std::get_if<std::string>(&it->second)) {
            text->assign(value);
            return;
        }
    }
    // Reached when the key is new or holds a number, which the text then replaces.
    Put(key, std::string(value));
}

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefs::DeleteAll() {
    values_.clear();
}

std::vector<PrefEntry> MemoryPrefs::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    // Map order already gives the byte-order sorting that Entries promises.
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

}  // namespace engine
