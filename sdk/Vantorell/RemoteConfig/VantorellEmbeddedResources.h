#pragma once
// Text resources shipped inside the binary (generated at build time from content/publisher).

#include <optional>
#include <string_view>

namespace vantorell {

class VantorellEmbeddedResources {
public:
    // The resource of that name, or nothing.
    static std::optional<std::string_view> Find(std::string_view name);
    // The game id of the publisher settings the binary was built with.
    static std::string_view BuiltInGameId();
};

}  // namespace vantorell
