#pragma once
// The device's default locale on the desktop, from the environment (LC_ALL, then LC_MESSAGES,
// then LANG, as the C library reads them). The bridge has no object handles, so the Java chain
// Locale.getDefault().getLanguage() is the static "getLanguage" of "java.util.Locale".

#include <functional>
#include <optional>
#include <string>

namespace catnook::outside {

class DesktopLocale {
public:
    static constexpr const char* kJavaClass = "java.util.Locale";

    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // The two-letter (or three-letter) language code, lower case: "de_DE.UTF-8" gives "de".
    // "C", "POSIX" or nothing set gives "en", the language of such a system's messages.
    static std::string Language(const Environment& environment);

    static void Register();
};

}  // namespace catnook::outside
