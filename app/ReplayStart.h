#pragma once
// `--replay LEVEL:SEED`: once the menu is up, plays the level as a replay with the cats in the
// spots the seed draws, as the map's "New spots" does with the seed its win screen showed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace catnook::app {

class ReplayStart {
public:
    struct Request {
        std::string level;
        std::uint32_t seed = 0;
    };

    // "Level03:1234"; none for anything else (a seed of 1 or more).
    static std::optional<Request> Parse(std::string_view text);

    explicit ReplayStart(std::optional<Request> request) : request(std::move(request)) {}
    // Before each frame: starts the replay at the first frame the menu shows.
    void BeforeFrame(engine::Engine& engine);

private:
    std::optional<Request> request;
    bool started = false;
};

}  // namespace catnook::app
