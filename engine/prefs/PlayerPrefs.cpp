/*
 * Forwards each static call to the one installed backend, which Backend() looks up and checks
 * every time. A backend must therefore be installed before the first read or write, and swapping
 * it takes effect on the next call.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {
// Returns a reference to the pointer itself, so SetBackend writes the same slot that Backend
// reads.
Prefs*& Installed() {
    static Prefs* backend = nullptr;
    return backend;
}
}  // namespace

// Replaces any earlier backend without saving or deleting it; after nullptr, further calls throw.
void PlayerPrefs::SetBackend(Prefs* backend) {
    Installed() = backend;
}

Prefs& PlayerPrefs::Backend() {
    Prefs* backend = Installed();
    if (!backend) throw std::logic_error("PlayerPrefs used before a backend was installed with SetBackend");
    return *backend;
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Backend().HasKey(key);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Backend().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Backend().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string defaultValue) {
    return Backend().GetString(key, std::move(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Backend().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Backend().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Backend().SetString(key, value);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Backend().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Backend().DeleteAll();
}
void PlayerPrefs::Save() {
    Backend().Save();
}
std::vector<PrefEntry> PlayerPrefs::Entries() {
    return Backend().Entries();
}

}  // namespace engine
