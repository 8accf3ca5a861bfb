#pragma once
// A dictionary that keeps its entries in the order they were added and is saved by the record
// serializer as {"keyValues":[{"Key":...,"Value":...},...]}. The dictionary is the authority
// while the program runs; keyValues is refreshed just before a save and read just after a load.
//
// A stored list that repeats a key keeps the last value for it, with a warning: the entries after
// the repeat are the player's data too and are not dropped.

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/json/Field.h"

namespace extensions {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    struct KeyValueData {
        TKey Key{};
        TValue Value{};
        CATNOOK_FIELDS(KeyValueData, Key, Value)
    };

    std::vector<KeyValueData> keyValues;

    std::size_t Count() const { return entries_.size(); }
    bool ContainsKey(const TKey& key) const { return index_.count(key) != 0; }
    // Refuses a key already present (std::invalid_argument).
    void Add(TKey key, TValue value) {
        if (!TryAdd(std::move(key), std::move(value)))
            throw std::invalid_argument("An item with the same key has already been added");
    }
    bool TryAdd(TKey key, TValue value) {
        if (ContainsKey(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Adds the key with a default value when it is missing.
    TValue& operator[](const TKey& key) {
        if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
        TryAdd(key, TValue{});
        return entries_.back().second;
    }
    // std::out_of_range for a missing key.
    const TValue& at(const TKey& key) const { return entries_[index_.at(key)].second; }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        value = entries_[it->second].second;
        return true;
    }
    bool Remove(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t removed = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
        index_.erase(it);
        for (auto& entry : index_)
            if (entry.second > removed) --entry.second;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Before a save: keyValues becomes the entries, in order.
    void OnBeforeSerialize() {
        keyValues.clear();
        keyValues.reserve(entries_.size());
        for (const auto& [key, value] : entries_) keyValues.push_back(KeyValueData{key, value});
    }
    // After a load: the entries become keyValues; a repeated key keeps its last value.
    void OnAfterDeserialize() {
        Clear();
        for (std::size_t i = 0; i < keyValues.size(); ++i) {
            const auto& record = keyValues[i];
            if (TryAdd(record.Key, record.Value)) continue;
            engine::Log::Warning(
                fmt::format("A stored dictionary repeats a key at record {}; the last value is kept", i));
            (*this)[record.Key] = record.Value;
        }
    }

private:
    std::vector<std::pair<TKey, TValue>> entries_;
    std::unordered_map<TKey, std::size_t> index_;
};

}  // namespace extensions

template <class TKey, class TValue>
struct engine::json::Adapter<extensions::SerializableDictionary<TKey, TValue>> {
    using Dictionary = extensions::SerializableDictionary<TKey, TValue>;
    struct Stored {
        std::vector<typename Dictionary::KeyValueData> keyValues;
        CATNOOK_FIELDS(Stored, keyValues)
    };
    static constexpr std::string_view kExpected = "an object with keyValues";
    // The list OnBeforeSerialize would make, built without touching the saved dictionary.
    static Stored Save(const Dictionary& dictionary) {
        Stored stored;
        for (const auto& [key, value] : dictionary) stored.keyValues.push_back({key, value});
        return stored;
    }
    static bool Load(const Stored& stored, Dictionary& dictionary) {
        dictionary.keyValues = stored.keyValues;
        dictionary.OnAfterDeserialize();
        return true;
    }
};
