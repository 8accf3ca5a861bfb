#pragma once
// The process-wide preferences game code calls. It forwards to a backend that the app (or a test)
// owns and installs at start-up.

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Does not take ownership; pass nullptr before the backend is destroyed.
    static void SetBackend(Prefs* backend);
    // Throws std::logic_error when no backend is installed.
    static Prefs& Backend();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    static std::vector<PrefEntry> Entries();
};

}  // namespace engine
