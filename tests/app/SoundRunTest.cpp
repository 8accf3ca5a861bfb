// The game heard: windowed runs (an offscreen window) whose mixer plays into SDL's disk audio
// driver, and the recorded samples' loudness. The menu and the level have music; a find, a miss
// and a button each make a sound; the switches silence them; nothing clips. The last cats' chirp
// is louder on the side of the cat still hidden.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/PlayerRun.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// The recording: interleaved stereo floats at the device's rate.
struct Recording {
    std::vector<float> samples;
    int rate = 48000;

    // The loudness (root mean square) between two times in seconds.
    float Rms(double from, double to) const {
        const auto [a, b] = Span(from, to);
        double sum = 0;
        for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        return b > a ? static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))) : 0.0f;
    }
    // One channel's loudness between two times: 0 left, 1 right.
    float ChannelRms(int channel, double from, double to) const {
        const auto [a, b] = Span(from, to);
        double sum = 0;
        for (std::size_t i = a + static_cast<std::size_t>(channel); i < b; i += 2)
            sum += static_cast<double>(samples[i]) * samples[i];
        return b > a ? static_cast<float>(std::sqrt(sum / (static_cast<double>(b - a) / 2))) : 0.0f;
    }
    float Peak() const {
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }
    // Separate sounds between two times: rises of 20 ms windows over `floor` after a quiet one.
    int Bursts(double from, double to, float floor) const {
        int count = 0;
        bool loud = false;
        for (double t = from; t + 0.02 <= to; t += 0.02) {
            const bool now = Rms(t, t + 0.02) > floor;
            count += now && !loud ? 1 : 0;
            loud = now;
        }
        return count;
    }
    // The longest run of samples at full scale.
    int LongestClip() const {
        int longest = 0, run = 0;
        for (float s : samples) {
            run = std::abs(s) >= 0.999f ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }
    double Seconds() const { return static_cast<double>(samples.size()) / 2 / rate; }

private:
    std::pair<std::size_t, std::size_t> Span(double from, double to) const {
        auto at = [&](double t) {
            return std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, t) * rate) * 2);
        };
        return {at(from), at(to)};
    }
};

class AppSoundRunTest : public PlayerRun {
protected:
    AppSoundRunTest() {
        catnook_.SetEnv("SDL_VIDEODRIVER", "offscreen");
        catnook_.SetEnv("SDL_AUDIODRIVER", "disk");
    }

    // A windowed run of the script on a fresh save with the switches as given, and any further
    // prefs.
    Recording Record(const std::string& name, const std::string& script, double seconds, bool music,
                     bool sounds, const std::map<std::string, std::string>& prefs = {}) {
        const fs::path data = sandbox_.Path() / name;
        const fs::path audio = sandbox_.Path() / (name + ".raw");
        const fs::path file = sandbox_.Path() / (name + ".txt");
        std::ofstream(file) << script;
        auto set = [&](const std::string& key, const std::string& value) {
            const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "set", key, value});
            EXPECT_EQ(r.exitCode, 0) << r.err;
        };
        set("FirstInTutorialSaves", R"({"isCompleted":true})");
        // The first life lost is explained under a mask that would cover the settings button.
        set("LostAnimationSaves", R"({"isShowed":true})");
        set("SettingsSaves",
            nlohmann::json{{"musicValue", music}, {"soundValue", sounds}, {"hapticValue", true}}.dump());
        for (const auto& [key, value] : prefs) set(key, value);
        catnook_.SetEnv("SDL_DISKAUDIOFILE", audio.string());
        const ProcessResult r = catnook_.Run(
            {"--data-dir", data.string(), "--seconds", std::to_string(seconds), "--script", file.string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err.find("catnook: script"), std::string::npos) << r.err;
        Recording recording;
        std::ifstream in(audio, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        recording.samples.resize(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), recording.samples.size() * sizeof(float),
                    reinterpret_cast<char*>(recording.samples.data()));
        return recording;
    }

    // Where the first level's first cat is, and a spot well away from every cat, from a headless
    // run: "X Y" each.
    std::pair<std::string, std::string> CatAndMiss() {
        Prefs("FirstInTutorialSaves", R"({"isCompleted":true})");
        const nlohmann::json level = Play(data_, "at 2.5 press playLevelButton\n", 5);
        const auto points = level.value("points", nlohmann::json::array());
        if (points.empty()) return {"0 0", "0 0"};
        auto text = [](double x, double y) {
            std::ostringstream at;
            at << x << " " << y;
            return at.str();
        };
        std::string miss = "0 0";
        double best = -1;
        for (double x = -8; x <= 8; x += 2)
            for (double y = -8; y <= 8; y += 2) {
                double nearest = 1e9;
                for (const auto& p : points)
                    nearest = std::min(nearest, std::hypot(p.at("position")[0].get<double>() - x,
                                                           p.at("position")[1].get<double>() - y));
                if (nearest > best) {
                    best = nearest;
                    miss = text(x, y);
                }
            }
        return {text(points[0].at("position")[0], points[0].at("position")[1]), miss};
    }
};

TEST_F(AppSoundRunTest, MusicAndSoundsPlayTheSwitchesSilenceThemAndNothingClips) {
    // Into the level at 2.5 s; a find at 7 s, a miss (a tap away from every cat) at 9 s and the
    // settings button at 11 s.
    const auto [cat, miss] = CatAndMiss();
    const std::string enter = "at 2.5 press playLevelButton\n";
    const std::string play =
        enter + "at 7 tapworld " + cat + "\nat 9 tapworld " + miss + "\nat 11 press openButton\n";
    constexpr double kSeconds = 13;

    const Recording all = Record("all", play, kSeconds, true, true);
    ASSERT_GT(all.Seconds(), kSeconds - 1.5) << "the disk driver recorded the run";
    EXPECT_GT(all.Rms(1.8, 2.4), 0.01f) << "the menu's music";
    EXPECT_GT(all.Rms(4.5, 6.5), 0.01f) << "the level's music";
    EXPECT_LE(all.LongestClip(), 3) << "samples at full scale in a row";

    // With the music off the level is quiet but for what the player does: each tap, find and
    // button makes a sound of its own.
    const Recording sounds = Record("sounds", play, kSeconds, false, true);
    const Recording still = Record("still", enter, kSeconds, false, true);
    EXPECT_LT(sounds.Rms(4.5, 6.5), 0.005f) << "no music";
    const int made = sounds.Bursts(6.8, kSeconds - 0.5, 0.01f);
    const int idle = still.Bursts(6.8, kSeconds - 0.5, 0.01f);
    EXPECT_GE(made - idle, 3) << "a find, a miss and a button";
    EXPECT_GT(sounds.Rms(6.8, kSeconds - 0.5), still.Rms(6.8, kSeconds - 0.5));

    // Both switches off: silence throughout.
    const Recording none = Record("none", play, kSeconds, false, false);
    ASSERT_GT(none.Seconds(), kSeconds - 1.5);
    EXPECT_LT(none.Peak(), 1e-3f);
}

// The last cats' chirp: with one cat hidden and 20 s of search without a find, it plays louder
// in the channel toward that cat. Once with the first level's leftmost cat hidden and once with
// its rightmost; a headless run of the same play says which way the cue leans, and the recording
// leans the same way, each time.
TEST_F(AppSoundRunTest, TheLastCatsChirpIsLouderInTheChannelTowardTheHiddenCat) {
    Prefs("FirstInTutorialSaves", R"({"isCompleted":true})");
    const std::string enter = "at 2.5 press playLevelButton\n";
    const auto points = Play(data_, enter, 5).value("points", nlohmann::json::array());
    ASSERT_GE(points.size(), 2u);
    auto x = [&](std::size_t i) { return points[i].at("position")[0].get<double>(); };
    std::size_t leftmost = 0, rightmost = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (x(i) < x(leftmost)) leftmost = i;
        if (x(i) > x(rightmost)) rightmost = i;
    }
    // Into the level at 2.5 s, its intro and 20 s of search: the first chirp comes at about 25 s,
    // the second 6 s later.
    constexpr double kSeconds = 32;
    float pans[2] = {0, 0};
    for (const std::size_t hidden : {leftmost, rightmost}) {
        SCOPED_TRACE(hidden);
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (i != hidden) found.push_back(i);
        const std::string finds = nlohmann::json{{"completedPoints", found}}.dump();
        // The same play headless, for the way the cue leans.
        const fs::path headless = sandbox_.Path() / ("headless" + std::to_string(hidden));
        auto set = [&](const std::string& key, const std::string& value) {
            const ProcessResult r =
                catnook_.Run({"--data-dir", headless.string(), "prefs", "set", key, value});
            ASSERT_EQ(r.exitCode, 0) << r.err;
        };
        set("FirstInTutorialSaves", R"({"isCompleted":true})");
        set("SettingsSaves", R"({"musicValue":false})");
        set("FindedSaves", finds);
        const nlohmann::json report = Play(headless, enter, kSeconds);
        ASSERT_TRUE(report.at("cue").at("active").get<bool>()) << report.dump();
        const float pan = report.at("cue").at("pan").get<float>();
        pans[hidden == rightmost] = pan;
        ASSERT_GT(std::abs(pan), 0.2f) << "the hidden cat lies to one side";

        const Recording heard =
            Record("cue" + std::to_string(hidden), enter, kSeconds, false, true, {{"FindedSaves", finds}});
        ASSERT_GT(heard.Seconds(), kSeconds - 1.5) << "the disk driver recorded the run";
        // The search before the cue, and the span of its chirps.
        const double from = 22, to = kSeconds - 0.5;
        EXPECT_GT(heard.Rms(from, to), 2 * heard.Rms(8, 20)) << "the chirps";
        const float left = heard.ChannelRms(0, from, to);
        const float right = heard.ChannelRms(1, from, to);
        if (pan < 0)
            EXPECT_GT(left, 1.5f * right) << "left " << left << ", right " << right;
        else
            EXPECT_GT(right, 1.5f * left) << "left " << left << ", right " << right;
    }
    EXPECT_LT(pans[0], pans[1]) << "the leftmost cat is heard further left than the rightmost";
}

}  // namespace
}  // namespace catnook::app::test
