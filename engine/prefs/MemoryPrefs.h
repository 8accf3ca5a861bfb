#pragma once
// Preferences held in memory only: the store for tests and the fallback when no file can be used.

#include <functional>
#include <map>
#include <string>

#include "engine/prefs/Prefs.h"

namespace engine {

class MemoryPrefs final : public Prefs {
public:
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string defaultValue = "") const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}
    std::vector<PrefEntry> Entries() const override;

private:
    template <class V>
    void Put(std::string_view key, V&& value);

    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
