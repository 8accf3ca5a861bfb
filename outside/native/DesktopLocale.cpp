/*
 * Answers the Java language query from environment variables. Language takes the lookup as a
 * parameter, so it can run without the real environment; Register supplies one built on
 * std::getenv.
 */
#include "outside/native/DesktopLocale.h"

#include <cctype>
#include <cstdlib>

#include "engine/bridge/NativeBridge.h"

namespace catnook::outside {

std::string DesktopLocale::Language(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        auto value = environment(name);
        if (!value || value->empty()) continue;
        // A plain "C" locale ends the search here, even if a later variable names a language.
        if (*value == "C" || *value == "POSIX" || value->starts_with("C.")) return "en";
        std::string code;
        for (char c : *value) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        // Only the leading letters count: "pt_BR" gives "pt". A code of another length, such as
        // "english", moves on to the next variable.
        if (code.size() == 2 || code.size() == 3) return code;
    }
    return "en";
}

void DesktopLocale::Register() {
    engine::NativeBridge::RegisterStatic(
        kJavaClass, "getLanguage", [](const std::vector<engine::NativeValue>&) {
            return engine::NativeValue{Language([](const char* name) -> std::optional<std::string> {
                const char* value = std::getenv(name);
                if (!value) return std::nullopt;
                return std::string(value);
            })};
        });
}

}  // namespace catnook::outside
