#pragma once
// Persistent player preferences: text keys mapped to an int, a float or a text. Each key holds one
// type at a time; reading it as another type gives the caller's default, as a missing key does.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;

    bool operator==(const PrefEntry&) const = default;
};

class Prefs {
public:
    virtual ~Prefs() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string defaultValue = "") const = 0;

    // Setting a key replaces both its value and its type.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Makes every earlier change durable (a no-op for stores that commit on each change).
    virtual void Save() = 0;

    // Every key with its value, sorted by key (byte order).
    virtual std::vector<PrefEntry> Entries() const = 0;

    // The changes made from BeginBatch to the matching EndBatch become durable together: a crash
    // keeps all of them or none. Batches nest; the outermost end writes. Stores without
    // durability have nothing to group.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

}  // namespace engine
