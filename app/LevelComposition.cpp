/*
 * Measures how a level's art and cats are arranged, then words each broken limit as a message.
 * Measure walks the art once for supports, repeats, decoys and plane boxes, walks the cats for
 * perches and poses, and last samples a grid over the start view to see which plane is in front.
 * Problems reads that result together with the level itself, since the measure keeps indexes
 * rather than names. Nothing is kept between calls.
 */
#include "app/LevelComposition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/LevelFindability.h"
#include "frontend/sdl/SvgLibrary.h"

namespace catnook::app {

namespace {

struct Box {
    float x0, x1, y0, y1;
};

// The start camera's view, kept inside the bounds as the game keeps it.
Box StartView(const LevelLayout& level) {
    // The lens size is half the view's height: at 8, on the 1080 by 1920 screen, the view is 16
    // high and 9 wide.
    const float half = level.startLensSize;
    const float halfWidth = half * LevelFindability::kScreen.x / LevelFindability::kScreen.y;
    const auto& b = level.bounds;
    auto centre = [](float low, float extent, float h, float want) {
        // A view wider than the bounds has no room to move, and clamp would get a low limit above
        // its high one, so it is centred instead.
        if (2 * h >= extent) return low + extent / 2;
        return std::clamp(want, low + h, low + extent - h);
    };
    const float cx = centre(b.x, b.width, halfWidth, level.cameraStart.x);
    const float cy = centre(b.y, b.height, half, level.cameraStart.y);
    return {cx - halfWidth, cx + halfWidth, cy - half, cy + half};
}

// World y grows upwards. `above` extends the reach over the support's top: art passes 0, cats
// their own size. With y 2, depth 1 and size 1.5, a cat passes from 1.7 to 4.8.
bool OnSupport(const SupportLayout& s, glm::vec2 at, float above) {
    const float slack = LevelComposition::kSlack;
    return at.x >= s.x0 - slack && at.x <= s.x1 + slack && at.y >= s.y - slack &&
           at.y <= s.y + s.depth + above + slack;
}

// A higher rank is nearer the viewer; 0 stands for any other name, and such art takes no part in
// the plane shares.
int PlaneRank(const std::string& plane) {
    return plane == "near" ? 3 : plane == "mid" ? 2 : plane == "far" ? 1 : 0;
}

}  // namespace

CompositionMeasure LevelComposition::Measure(const LevelLayout& level) {
    CompositionMeasure m;
    const Box view = StartView(level);
    std::map<std::string, int> copies;
    std::vector<std::pair<Box, int>> planeBoxes;
    for (std::size_t i = 0; i < level.art.size(); ++i) {
        const auto& a = level.art[i];
        if (a.decoy) ++m.decoys;
        // The negative index is tested first, so art without a support never reaches the lookup.
        if (!a.fixed && (a.rests < 0 || !OnSupport(level.supports[a.rests], a.position, 0)))
            m.unsupportedArt.push_back(i);
        const bool inView = a.position.x >= view.x0 && a.position.x <= view.x1 && a.position.y >= view.y0 &&
                            a.position.y <= view.y1;
        // The ground, walls and beams are stretched, not repeated: only standing things count.
        if (inView && !a.fixed && !a.plane.empty()) {
            const std::string look =
                a.id + (a.tint == glm::vec4(1.0f)
                            ? std::string()
                            : fmt::format(" tinted {:.2f},{:.2f},{:.2f}", a.tint.r, a.tint.g, a.tint.b));
            // Only a strictly higher count replaces the leader, so on a tie the look that got
            // there first is the one named.
            if (int n = ++copies[look]; n > m.maxCopies) {
                m.maxCopies = n;
                m.mostCopied = look;
            }
        }
        if (PlaneRank(a.plane) == 0) continue;
        if (auto drawing = frontend::SvgLibrary::Get(level.artFolder, a.id)) {
            // A hundred drawing units make one world unit: a drawing 300 wide at scale 0.5 covers
            // 1.5. The position is the middle of the box's bottom edge.
            const glm::vec2 size = drawing->size() / 100.0f * a.scale;
            planeBoxes.push_back(
                {{a.position.x - size.x / 2, a.position.x + size.x / 2, a.position.y, a.position.y + size.y},
                 PlaneRank(a.plane)});
        }
    }
    for (std::size_t i = 0; i < level.points.size(); ++i) {
        const auto& p = level.points[i];
        if (p.perch < 0 || !OnSupport(level.supports[p.perch], p.position, p.size))
            m.unsupportedCats.push_back(i);
        const float share = 1.0f / static_cast<float>(level.points.size());
        // The pose is what follows the first '-'. Without one, find gives npos, adding 1 wraps to
        // 0, and the whole name counts as the pose.
        m.poseShares[p.art.substr(p.art.find('-') + 1)] += share;
        m.perchShares[p.perch >= 0 ? level.supports[p.perch].kind : std::string("nothing")] += share;
    }
    // Which plane shows in front at each point of a grid over the start view.
    constexpr int kGrid = 48;
    // Indexed by plane rank; slot 0 collects the points no plane covers, so the three shares may
    // sum to less than 1.
    int counts[4] = {0, 0, 0, 0};
    for (int gy = 0; gy < kGrid; ++gy)
        for (int gx = 0; gx < kGrid; ++gx) {
            // The half step samples the middle of each cell, not its edge.
            const float x = view.x0 + (gx + 0.5f) * (view.x1 - view.x0) / kGrid;
            const float y = view.y0 + (gy + 0.5f) * (view.y1 - view.y0) / kGrid;
            // The highest rank wins whatever the order of the boxes. Whole rectangles count,
            // including any empty corners of a drawing.
            int front = 0;
            for (const auto& [box, rank] : planeBoxes)
                if (rank > front && x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1) front = rank;
            ++counts[front];
        }
    const float cells = static_cast<float>(kGrid * kGrid);
    // With no boxes the map stays empty and the plane rule is skipped; with one or more, a plane
    // that has none gets 0 and is reported.
    if (!planeBoxes.empty())
        for (const char* plane : {"far", "mid", "near"})
            m.planeShares[plane] = counts[PlaneRank(plane)] / cells;
    return m;
}

// The measure must come from this same level, because its indexes are looked up in the level's
// art.
std::vector<std::string> LevelComposition::Problems(const LevelLayout& level, const CompositionMeasure& m,
                                                    bool needsDecoys, const std::string& file) {
    std::vector<std::string> problems;
    for (auto i : m.unsupportedArt)
        problems.push_back(fmt::format("{}: art[{}]: '{}' rests on nothing (not fixed, not on its support)",
                                       file, i, level.art[i].id));
    for (auto i : m.unsupportedCats)
        problems.push_back(fmt::format("{}: cats[{}]: sits on nothing (not on its perch)", file, i));
    if (m.maxCopies > kMaxCopies)
        problems.push_back(fmt::format("{}: {} copies of '{}' in the start view; at most {}", file,
                                       m.maxCopies, m.mostCopied, kMaxCopies));
    // One cat over the share is allowed when the level has too few cats to split any finer.
    const float cats = static_cast<float>(level.points.size());
    // Compares whole cats: at a limit of 0.25, 10 cats allow 2 and 12 allow 3. The small margins
    // keep float rounding in the summed shares from tipping an exact 3 either way.
    auto over = [&](float share, float limit) {
        return share * cats > std::floor(limit * cats + 1e-4f) + 1e-4f;
    };
    for (const auto& [kind, share] : m.perchShares)
        if (over(share, kMaxPerchShare))
            problems.push_back(fmt::format("{}: {:.0f}% of the cats sit on '{}' perches; at most {:.0f}%",
                                           file, 100 * share, kind, 100 * kMaxPerchShare));
    for (const auto& [pose, share] : m.poseShares)
        if (over(share, kMaxPoseShare))
            problems.push_back(fmt::format("{}: {:.0f}% of the cats are '{}'; at most {:.0f}%", file,
                                           100 * share, pose, 100 * kMaxPoseShare));
    // The share rounds up and the fixed minimum wins on small levels: 10 cats need 3, 30 need 5.
    // The margin keeps an exact product from rounding up by one.
    const int wanted = std::max(kMinDecoys, static_cast<int>(std::ceil(kMinDecoyShare * cats - 1e-4f)));
    if (needsDecoys && m.decoys < wanted)
        problems.push_back(fmt::format("{}: {} decoys; at least {}", file, m.decoys, wanted));
    for (const auto& [plane, share] : m.planeShares)
        if (share < kMinPlaneShare)
            problems.push_back(
                fmt::format("{}: the {} plane shows in {:.0f}% of the start view; at least {:.0f}%", file,
                            plane, 100 * share, 100 * kMinPlaneShare));
    return problems;
}

}  // namespace catnook::app
