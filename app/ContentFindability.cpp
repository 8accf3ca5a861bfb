/*
 * Measures how much of each cat shows in the levels of a content folder and turns the figures into
 * a report and a list of problems. Measure gathers one job per layout, paints and measures the
 * jobs on a few worker threads, and returns the results in job order; given a report folder, it
 * also writes the pictures and the table. Jobs only borrow their layouts, so the lists that own
 * them must not move until the table is written. Problems works on those results alone and relies
 * on their order to tell a setting's first level from its last.
 */
#include "app/ContentFindability.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include "game/Scenes/ContentFolder.h"
#include "game/Scenes/LevelFile.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"

namespace catnook::app {

namespace {

struct Job {
    const LevelLayout* layout;
    int setting;
    bool daily = false;
    bool candidates = false;
};

// Green for a cat in plain view through yellow and orange to red for one nearly hidden.
void OutlineColour(cairo_t* cr, float visible) {
    if (visible >= 0.75f)
        cairo_set_source_rgb(cr, 0.2, 0.8, 0.3);
    else if (visible >= 0.55f)
        cairo_set_source_rgb(cr, 0.95, 0.85, 0.2);
    else if (visible >= 0.35f)
        cairo_set_source_rgb(cr, 1.0, 0.55, 0.1);
    else
        cairo_set_source_rgb(cr, 0.9, 0.15, 0.15);
}

// Flattens the three art layers into one opaque image and circles the cats on it. Only the index
// ties cats[i] to level.points[i], so both must be in the same order.
void Picture(const LevelLayout& level, const frontend::LevelArtLayers& layers,
             const std::vector<CatFindability>& cats, const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, layers.width, layers.height);
    // Cairo needs a flush before its pixels are written directly and a mark-dirty after, or later
    // drawing may work from stale contents.
    cairo_surface_flush(surface);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Blends by the top pixel's alpha and returns an opaque pixel, so a result can serve as the
    // next `under`. For a channel of 200 with alpha 128 over 100: (200 * 128 + 100 * 127) / 255 =
    // 150.
    auto over = [](std::uint32_t top, std::uint32_t under) {
        const std::uint32_t a = top >> 24;
        std::uint32_t out = 0xff000000u;
        for (int shift : {0, 8, 16}) {
            const std::uint32_t t = (top >> shift) & 0xff, u = (under >> shift) & 0xff;
            out |= ((t * a + u * (255 - a)) / 255) << shift;
        }
        return out;
    };
    for (int y = 0; y < layers.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < layers.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * layers.width + x;
            row[x] = over(layers.front.pixels[at], over(layers.cats.pixels[at], layers.below.pixels[at]));
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_t* cr = cairo_create(surface);
    const float t = layers.texelsPerUnit;
    cairo_set_line_width(cr, 3);
    for (std::size_t i = 0; i < cats.size(); ++i) {
        const auto& p = level.points[i];
        OutlineColour(cr, cats[i].visible);
        // World y grows upwards and image rows downwards, so y is taken from the top edge of the
        // bounds: with bounds from 0 to 10 and 50 texels per unit, a cat at y 8 lands on row 100.
        cairo_arc(cr, (p.position.x - layers.bounds.x) * t,
                  (layers.bounds.y + layers.bounds.height - p.position.y) * t, p.radius * t, 0, 6.2832);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, file.string().c_str());
    cairo_surface_destroy(surface);
}

void WriteTable(const std::vector<ContentFindability::Level>& levels,
                const std::vector<const LevelLayout*>& layouts, const std::filesystem::path& file) {
    std::ofstream out(file);
    out << "# Findability\n\nMean share of each cat that shows, level by level through each setting "
           "(lower is harder):\n\n";
    // Neither a setting's index nor -1, so the first level listed opens a line of its own.
    int setting = -2;
    for (const auto& level : levels) {
        if (level.candidates) continue;
        if (level.setting != setting) {
            setting = level.setting;
            out << (setting >= 0 ? fmt::format("\n- setting {}:", setting + 1)
                                 : std::string("\n- other levels:"));
        }
        out << fmt::format(" {} {:.0f}%", level.id, 100 * ContentFindability::MeanVisible(level));
    }
    out << "\n";
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const auto& level = levels[l];
        const LevelLayout& layout = *layouts[l];
        // Measure queues a level's candidates right after the level, so this table falls under
        // that level's heading.
        if (level.candidates)
            out << "\nIts candidate spots for replays:\n\n";
        else
            out << fmt::format("\n## {}\n\n![{}]({}.png)\n\n", level.id, level.id, level.id);
        out << "| cat | pose | coat | visible | start px | closest px | contrast | tappable |\n"
               "|---|---|---|---|---|---|---|---|\n";
        for (std::size_t i = 0; i < level.cats.size(); ++i) {
            const auto& c = level.cats[i];
            const auto& p = layout.points[i];
            out << fmt::format("| {} | {} | {} | {:.0f}% | {:.0f} | {:.0f} | {:.1f} | {} |\n", i, p.art,
                               p.coat, 100 * c.visible, c.startPixels, c.closestPixels, c.contrast,
                               c.tappable ? "yes" : "no");
        }
    }
}

}  // namespace

std::vector<ContentFindability::Level> ContentFindability::Measure(
    const std::filesystem::path& contentFolder, const GameContent& content,
    const std::filesystem::path& reportFolder) {
    // emplace keeps the first entry, so a level named by two settings counts for the earlier one.
    std::map<std::string, int> settingOf;
    if (content.campaign)
        for (std::size_t s = 0; s < content.campaign->allSetting.size(); ++s)
            if (content.campaign->allSetting[s])
                for (const auto& level : content.campaign->allSetting[s]->levels)
                    if (level) settingOf.emplace(level->levelScene.sceneName, static_cast<int>(s));

    // The campaign's levels, then every other level file of the folder (the daily ones); files
    // with problems are already reported by the content check and are left out here.
    std::vector<LevelLayout> others;
    std::vector<Job> jobs;
    // A replay draws a campaign level's cats from its candidates: each candidate is measured as
    // a cat of that level, in a layout with every one of them (as any draw shows it).
    std::vector<LevelLayout> spots;
    // `jobs` points into `spots`, and growing would move its elements; at most one is added per
    // level, so this reserve rules that out.
    spots.reserve(content.levels.size());
    for (const auto& level : content.levels) {
        auto it = settingOf.find(level.id);
        const int setting = it == settingOf.end() ? -1 : it->second;
        jobs.push_back({&level, setting});
        if (level.candidates.empty()) continue;
        spots.push_back(ReplayDraw::AllSpots(level));
        jobs.push_back({&spots.back(), setting, false, true});
    }
    std::error_code ec;
    const auto dir = contentFolder / ContentFolder::kLevelsFolder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the job and report order the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto loaded = LevelFile::Load(file, file.filename().string());
        if (!loaded.layout || settingOf.contains(loaded.layout->id)) continue;
        if (std::any_of(content.levels.begin(), content.levels.end(),
                        [&](const LevelLayout& l) { return l.id == loaded.layout->id; }))
            continue;
        others.push_back(std::move(*loaded.layout));
    }
    // Pointers into `others` are taken only now that it has stopped growing.
    for (const auto& level : others) {
        const bool daily = std::any_of(content.dailyLevels.begin(), content.dailyLevels.end(),
                                       [&](const LevelLayout& l) { return l.id == level.id; });
        jobs.push_back({&level, -1, daily});
    }

    if (!reportFolder.empty()) std::filesystem::create_directories(reportFolder, ec);
    // Sized up front so each worker writes only its own slots, with no lock, and the results line
    // up with `jobs`.
    std::vector<Level> result(jobs.size());
    // Levels are independent: a few at a time on worker threads.
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each atomic increment hands out an index once, so no job is done twice and a free worker
        // takes the next one waiting.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const LevelLayout& layout = *jobs[i].layout;
            const auto layers = frontend::LevelArtLayers::Paint(layout, LevelFindability::kTexelsPerUnit);
            result[i] = {layout.id, jobs[i].setting, LevelFindability::Measure(layout, layers, jobs[i].daily),
                         jobs[i].candidates};
            if (!reportFolder.empty() && !jobs[i].candidates)
                Picture(layout, layers, result[i].cats, reportFolder / (layout.id + ".png"));
        }
    };
    std::vector<std::future<void>> running;
    for (std::size_t w = 0; w < workers; ++w) running.push_back(std::async(std::launch::async, work));
    // get waits for the worker and rethrows what it threw. `running` is declared last, so even
    // then its futures wait for the other workers before the data they use is destroyed.
    for (auto& r : running) r.get();

    if (!reportFolder.empty()) {
        std::vector<const LevelLayout*> layouts;
        for (const auto& job : jobs) layouts.push_back(job.layout);
        WriteTable(result, layouts, reportFolder / "findability.md");
    }
    return result;
}

float ContentFindability::MeanVisible(const Level& level) {
    float sum = 0;
    for (const auto& c : level.cats) sum += c.visible;
    return level.cats.empty() ? 0.0f : sum / static_cast<float>(level.cats.size());
}

std::vector<std::string> ContentFindability::Problems(const std::vector<Level>& levels) {
    std::vector<std::string> problems;
    // Each campaign setting's first and last level, in play order.
    std::map<int, std::pair<const Level*, const Level*>> ends;
    for (const auto& level : levels) {
        const auto file = fmt::format("{}/{}.json", ContentFolder::kLevelsFolder, level.id);
        for (auto& p : LevelFindability::Problems(level.cats, level.setting == 0, file)) {
            // Candidates were measured as cats, so "x.json: cats[3]" becomes "x.json:
            // candidates[3]". The 2 steps over the colon and space, and the text must hold ":
            // cats[" for the find to land.
            if (level.candidates) p.replace(p.find(": cats[") + 2, 4, "candidates");
            problems.push_back(std::move(p));
        }
        // A level without cats has a mean of 0 and would pass for the hardest, so it stays out of
        // the comparison.
        if (level.setting < 0 || level.candidates || level.cats.empty()) continue;
        auto& [first, last] = ends[level.setting];
        if (!first) first = &level;
        last = &level;
    }
    for (const auto& [setting, levelsOf] : ends) {
        const auto& [first, last] = levelsOf;
        const float from = MeanVisible(*first), to = MeanVisible(*last);
        // A setting with one level has nothing to compare. With a first level at 0.80, a last one
        // at 0.78 is a problem, being above 0.77, while 0.75 passes.
        if (first != last && to > from - kMinRise)
            problems.push_back(
                fmt::format("{}/{}.json: its cats show {:.0f}% on the mean, {} shows {:.0f}%: the last level "
                            "of setting {} "
                            "must show at least {:.0f} points less than its first",
                            ContentFolder::kLevelsFolder, last->id, 100 * to, first->id, 100 * from,
                            setting + 1, 100 * kMinRise));
    }
    return problems;
}

}  // namespace catnook::app
