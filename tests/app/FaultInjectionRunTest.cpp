// The real binary played by the bot under faults from outside: killed at random moments, a full
// disk, a read-only data folder, and a publisher server that stalls, answers garbage or answers
// slowly. Whatever happens, the store reopens with every write the game had made before.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/KillWhenSaved.h"
#include "tests/app/CatnookProcess.h"
#include "tests/app/ServedContent.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;
using Behaviour = tools::PublisherServer::Behaviour;
using Route = tools::PublisherServer::Route;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class AppFaultInjectionRunTest : public ::testing::Test {
protected:
    void SetUp() override { catnook_.SetDeadline(std::chrono::seconds(120)); }

    void TearDown() override {
        if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
    }

    // A small tmpfs for the data folder; false where this machine does not allow mounting.
    bool MountSmallDisk(const std::string& size) {
        fs::create_directories(disk_);
        mounted_ = ::mount("tmpfs", disk_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
        return mounted_;
    }

    void Prefs(const fs::path& data, const std::string& key, const std::string& value) {
        const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "set", key, value});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }

    // Every key and value, as the next launch reads them; fails the test when the store does not open.
    std::string Saved(const fs::path& data) {
        const ProcessResult r = catnook_.Run({"--data-dir", data.string(), "prefs", "list"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    // The levels completed, from a listing of the store.
    static int Progress(const std::string& listing) {
        const std::string key = "ProggressionSaves\t";
        const auto at = listing.find(key);
        if (at == std::string::npos) return 0;
        const auto end = listing.find('\n', at);
        const auto saved =
            nlohmann::json::parse(listing.substr(at + key.size(), end - at - key.size()), nullptr, false);
        return saved.is_object() ? saved.value("currentSumLevelIndex", 0) : 0;
    }

    std::vector<std::string> BotArgs(const fs::path& data, const std::string& seconds) {
        return {"--headless",   "--bot",         "--content-dir", served_.Folder().string(),
                "--data-dir",   data.string(),   "--seconds",     seconds,
                "--bot-report", report_.string()};
    }

    nlohmann::json Report() {
        std::ifstream in(report_);
        return nlohmann::json::parse(in, nullptr, false);
    }

    engine::test::TempFolder sandbox_;
    ServedContent served_{sandbox_.Path()};
    CatnookProcess catnook_{sandbox_.Path()};
    fs::path report_ = sandbox_.Path() / "bot.json";
    fs::path disk_ = sandbox_.Path() / "disk";
    bool mounted_ = false;
};

// Twenty kills at moments in play drawn from a fixed seed, each run going on from the save the
// last one left: the store always opens, is never set aside as damaged, progress never goes back, and
// every level the event log says was completed is in the saved progress.
TEST_F(AppFaultInjectionRunTest, KilledAtRandomMomentsKeepsEverySave) {
    const fs::path data = sandbox_.Path() / "data";
    Prefs(data, "FirstInTutorialSaves", R"({"isCompleted":true})");
    std::mt19937 random(2026);
    int progress = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // A moment in play, however fast this machine runs: once the event log has grown by a
        // drawn amount (about 25 kB a level).
        const auto grown = static_cast<std::uintmax_t>(1000 + random() % 30000);
        std::error_code ec;
        const auto before = fs::file_size(data / "events.jsonl", ec);
        const std::uintmax_t start = ec ? 0 : before;
        const ProcessResult r = catnook_.RunAndSignal(BotArgs(data, "100000"), SIGKILL, [&] {
            std::error_code sizeError;
            const auto size = fs::file_size(data / "events.jsonl", sizeError);
            return !sizeError && size >= start + grown;
        });
        ASSERT_EQ(r.exitCode, 128 + SIGKILL) << r.err;
        const int now = Progress(Saved(data));
        EXPECT_GE(now, progress);
        progress = now;
        std::ifstream events(data / "events.jsonl");
        int completed = 0;
        for (std::string line; std::getline(events, line);)
            completed += line.find(R"("name":"level_complete")") != std::string::npos;
        // A win is reported and then saved in the same frame: a kill between the two leaves at
        // most that one level reported but not yet saved, and it is played again.
        EXPECT_LE(completed, progress + 1);
    }
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("prefs.db."), std::string::npos) << entry.path();
    // The kills landed in play, not all before it.
    EXPECT_GT(progress, 0);
}

// `save import` killed at moments drawn from a fixed seed, from its start to past its end: the
// store always reopens with the save as it was or as the merge makes it, never a mix, and a
// backup, when one is there, is a whole file.
TEST_F(AppFaultInjectionRunTest, ImportKilledAtRandomMomentsLeavesTheOldOrTheMergedSave) {
    const fs::path source = sandbox_.Path() / "source";
    Prefs(source, "ProggressionSaves",
          R"({"currentSettingIndex":1,"currentLevelIndex":2,"currentSumLevelIndex":10})");
    Prefs(source, "CollectableSaves", R"({"ownedCollectables":["meadow-hare"]})");
    Prefs(source, "HintSaves", R"({"currentHintCount":2})");
    const fs::path file = sandbox_.Path() / "moving.json";
    ASSERT_EQ(catnook_.Run({"--data-dir", source.string(), "save", "export", file.string()}).exitCode, 0);

    auto device = [&](const fs::path& data) {
        Prefs(data, "ProggressionSaves",
              R"({"currentSettingIndex":0,"currentLevelIndex":3,"currentSumLevelIndex":3})");
        Prefs(data, "CollectableSaves", R"({"ownedCollectables":["winter-fox"]})");
        Prefs(data, "FindedSaves", R"({"completedPoints":[1,4]})");
    };
    // The device's own note of the import holds its time, which differs from run to run.
    auto withoutHistory = [&](const fs::path& data) {
        std::istringstream listing(Saved(data));
        std::string kept;
        for (std::string line; std::getline(listing, line);)
            if (line.rfind("SaveTransferSaves\t", 0) != 0) kept += line + "\n";
        return kept;
    };
    const std::vector<std::string> import{"save", "import", file.string()};
    auto args = [&](const fs::path& data) {
        std::vector<std::string> all{"--data-dir", data.string()};
        all.insert(all.end(), import.begin(), import.end());
        return all;
    };
    const fs::path whole = sandbox_.Path() / "whole";
    device(whole);
    const std::string old = withoutHistory(whole);
    const ProcessResult full = catnook_.Run(args(whole));
    ASSERT_EQ(full.exitCode, 0) << full.err;
    const std::string merged = withoutHistory(whole);
    ASSERT_NE(merged, old);

    std::mt19937 random(33);
    const auto span = std::max<long>(1, static_cast<long>(full.elapsed.count()) * 1500);
    int killed = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const fs::path data = sandbox_.Path() / ("device" + std::to_string(round));
        device(data);
        const auto after = std::chrono::microseconds(random() % static_cast<unsigned long>(span));
        const auto start = std::chrono::steady_clock::now();
        const ProcessResult r = catnook_.RunAndSignal(
            args(data), SIGKILL, [&] { return std::chrono::steady_clock::now() - start >= after; });
        killed += r.exitCode == 128 + SIGKILL;
        const std::string now = withoutHistory(data);
        EXPECT_TRUE(now == old || now == merged) << now;
        std::error_code ec;
        for (const auto& backup : fs::directory_iterator(data / "backups", ec)) {
            const ProcessResult shown =
                catnook_.Run({"--data-dir", data.string(), "save", "show", backup.path().string()});
            EXPECT_TRUE(shown.exitCode == 0 || backup.path().extension() == ".tmp")
                << backup.path() << shown.err;
        }
    }
    EXPECT_GT(killed, 0);
}

// A kill right after the win that earns hints (the fifth, by the shipped schedule: 2 hints) is
// stored, before the menu's reward screen is claimed: the win and its reward reach the store
// together. The game kills itself at the first frame after the store holds the reward, so the
// kill lands there however loaded the machine is. The next launch offers what is pending, and its
// claim empties it.
TEST_F(AppFaultInjectionRunTest, KilledBetweenARewardingWinAndItsClaimKeepsTheReward) {
    const fs::path data = sandbox_.Path() / "data";
    Prefs(data, "FirstInTutorialSaves", R"({"isCompleted":true})");
    catnook_.SetEnv(KillWhenSaved::kVariable, R"(HintSaves="pendingHintReward":2)");
    const ProcessResult r = catnook_.Run(BotArgs(data, "100000"));
    catnook_.SetEnv(KillWhenSaved::kVariable, std::nullopt);
    ASSERT_EQ(r.exitCode, 128 + SIGKILL) << r.err;
    const auto hints = [&] {
        const std::string listing = Saved(data);
        const std::string key = "HintSaves\t";
        const auto at = listing.find(key);
        if (at == std::string::npos) return nlohmann::json();
        const auto end = listing.find('\n', at);
        return nlohmann::json::parse(listing.substr(at + key.size(), end - at - key.size()), nullptr, false);
    };
    EXPECT_EQ(Progress(Saved(data)), 5);
    auto stored = hints();
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.value("pendingHintReward", 0), 2) << stored.dump();
    EXPECT_EQ(stored.value("targetCompletedLevelsToGetHint", 0), 10);

    // Two more wins: the fifth's pending reward is offered and claimed on the way.
    std::vector<std::string> twoLevels = BotArgs(data, "4000");
    twoLevels.insert(twoLevels.end(), {"--bot-levels", "2"});
    ASSERT_EQ(catnook_.Run(twoLevels).exitCode, 0);
    stored = hints();
    EXPECT_EQ(stored.value("pendingHintReward", -1), 0) << "claimed: " << stored.dump();
    EXPECT_GE(Progress(Saved(data)), 6);
}

// The disk fills up between sessions: the game plays on, says once that it cannot save, and the
// progress saved before is all there once space is back.
TEST_F(AppFaultInjectionRunTest, FullDiskPlaysOnSaysSoOnceAndLosesNothing) {
    if (!MountSmallDisk("1m")) GTEST_SKIP() << "this machine does not allow mounting a small tmpfs";
    const fs::path data = disk_ / "data";
    Prefs(data, "FirstInTutorialSaves", R"({"isCompleted":true})");
    std::vector<std::string> oneLevel = BotArgs(data, "2000");
    oneLevel.insert(oneLevel.end(), {"--bot-levels", "1"});
    ProcessResult r = catnook_.Run(oneLevel);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string before = Saved(data);
    ASSERT_GT(Progress(before), 0);

    {
        std::ofstream filler(disk_ / "filler", std::ios::binary);
        const std::string block(64 * 1024, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    r = catnook_.Run(BotArgs(data, "250"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.err, "cannot be saved this session"), 1) << r.err;
    EXPECT_LE(Count(r.err, "Setting save exception"), 1) << r.err;
    EXPECT_LE(Count(r.err, "Desktop event log: cannot write"), 1) << r.err;
    const auto played = Report();
    ASSERT_TRUE(played.is_object());
    EXPECT_TRUE(played.at("levels").at(0).at("won").get<bool>()) << "the game did not play on";

    fs::remove(disk_ / "filler");
    EXPECT_EQ(Saved(data), before);
}

// A data folder that cannot be written: progress shows and play goes on, said once.
TEST_F(AppFaultInjectionRunTest, ReadOnlyDataFolderPlaysOnAndKeepsTheSave) {
    const bool root = ::geteuid() == 0;
    // Permissions do not stop root: a read-only mount does.
    if (root && !MountSmallDisk("4m")) GTEST_SKIP() << "root without mounting cannot make a read-only folder";
    const fs::path data = (root ? disk_ : sandbox_.Path()) / "data";
    Prefs(data, "FirstInTutorialSaves", R"({"isCompleted":true})");
    ASSERT_EQ(catnook_.Run(BotArgs(data, "200")).exitCode, 0);
    const std::string before = Saved(data);
    if (root)
        ASSERT_EQ(::mount("tmpfs", disk_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
    else
        fs::permissions(data, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);

    const ProcessResult r = catnook_.Run(BotArgs(data, "300"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Count(r.err, "cannot be saved this session"), 1) << r.err;
    const auto played = Report();
    ASSERT_TRUE(played.is_object());
    EXPECT_TRUE(played.at("levels").at(0).at("won").get<bool>()) << "the game did not play on";
    EXPECT_EQ(Saved(data), before);
    if (!root) fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
}

// A server that stalls (its answer never comes), answers garbage, or answers late: the game
// starts with what it has, the bot wins a level, and the store is whole.
TEST_F(AppFaultInjectionRunTest, PublisherServerThatStallsAnswersGarbageOrAnswersLate) {
    struct Case {
        const char* name;
        Behaviour behaviour;
        // Set: the stalled answers come after this long.
        std::optional<std::chrono::milliseconds> releaseAfter;
    } cases[] = {
        {"garbage", Behaviour::Garbage, std::nullopt},
        {"late", Behaviour::Stall, std::chrono::milliseconds(1500)},
        {"stall", Behaviour::Stall, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& server = served_.Server();
        // The stalled case holds the short server-time request only: the configuration's own time-out
        // is long, and the late case covers an answer that is held.
        const bool stallAll = c.releaseAfter || c.behaviour != Behaviour::Stall;
        if (stallAll) {
            server.SetBehaviour(Route::Version, c.behaviour);
            server.SetBehaviour(Route::Config, c.behaviour);
        }
        server.SetBehaviour(Route::Info, c.behaviour);
        std::thread release;
        if (c.releaseAfter)
            release = std::thread([&server, after = *c.releaseAfter] {
                std::this_thread::sleep_for(after);
                for (Route route : {Route::Version, Route::Config, Route::Info})
                    server.SetBehaviour(route, Behaviour::Serve);
            });
        const fs::path data = sandbox_.Path() / c.name;
        Prefs(data, "FirstInTutorialSaves", R"({"isCompleted":true})");
        const ProcessResult r = catnook_.Run(BotArgs(data, "300"));
        if (release.joinable()) release.join();
        for (Route route : {Route::Version, Route::Config, Route::Info})
            server.SetBehaviour(route, Behaviour::Serve);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const auto played = Report();
        ASSERT_TRUE(played.is_object());
        EXPECT_TRUE(played.at("levels").at(0).at("won").get<bool>());
        EXPECT_NE(Saved(data).find("ProggressionSaves"), std::string::npos);
    }
}

}  // namespace
}  // namespace catnook::app::test
