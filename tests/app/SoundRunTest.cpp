// The game heard: windowed runs (an offscreen window) whose mixer plays into SDL's disk audio
// driver, and the recorded samples' loudness. The menu and the level have music; a find, a miss
// and a button each make a sound; the switches silence them; nothing clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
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

    // A windowed run of the script on a fresh save with the switches as given.
    Recording Record(const std::string& name, const std::string& script, double seconds, bool music,
                     bool sounds) {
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

}  // namespace
}  // namespace catnook::app::test
