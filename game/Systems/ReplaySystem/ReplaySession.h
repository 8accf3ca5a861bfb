#pragma once
// The replay being played, if any: a won campaign level played again, on its own spots or with
// the cats drawn from its candidate spots by a seed. A replay never moves the campaign; the level
// asks this before it tells progression, hints, the collection or analytics of a win. Lives for
// the whole run; never saved.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/Component.h"

namespace catnook {

class ReplaySession : public engine::Component {
public:
    struct Replay {
        std::string levelId;
        // The draw of new spots; none plays the level's own spots.
        std::optional<std::uint32_t> seed;
    };

    void Begin(std::string levelId, std::optional<std::uint32_t> seed) {
        drawSeed.store(seed.value_or(0));
        current = Replay{std::move(levelId), seed};
    }
    // The seed the replay scene draws its spots with (0: the level's own), read while the scene
    // is prepared, which may be on a worker thread.
    static std::uint32_t DrawSeed() { return drawSeed.load(); }
    void End() { current.reset(); }
    const std::optional<Replay>& Current() const { return current; }
    // True while the level of that id is played as a replay.
    bool IsReplaying(std::string_view levelId) const { return current && current->levelId == levelId; }

private:
    std::optional<Replay> current;
    static inline std::atomic<std::uint32_t> drawSeed{0};
};

}  // namespace catnook
