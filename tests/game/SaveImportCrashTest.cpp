// An import killed at any moment: before, between and after each of its store operations, the
// store reopens with the old save or the merged one, never a mix of the two.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/time/WallClock.h"
#include "game/Systems/SaveLoadSystem/SaveFile.h"
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;

// Passes every call on to the store, and kills the process at its `killAt`-th change (counting
// from 0; batch ends count too).
class KilledPrefs final : public engine::Prefs {
public:
    // The count starts at 0 for each wrapper, and reads do not add to it, so `killAt` names the
    // same operation in each run that makes the same changes.
    KilledPrefs(engine::Prefs& store, int killAt) : store_(store), killAt_(killAt) {}
    int changes() const { return changes_; }

    bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
    int GetInt(std::string_view key, int d) const override { return store_.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return store_.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string d) const override {
        return store_.GetString(key, d);
    }
    std::vector<engine::PrefEntry> Entries() const override { return store_.Entries(); }
    void SetInt(std::string_view key, int value) override {
        Change([&] { store_.SetInt(key, value); });
    }
    void SetFloat(std::string_view key, float value) override {
        Change([&] { store_.SetFloat(key, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        Change([&] { store_.SetString(key, value); });
    }
    void DeleteKey(std::string_view key) override {
        Change([&] { store_.DeleteKey(key); });
    }
    void DeleteAll() override {
        Change([&] { store_.DeleteAll(); });
    }
    void Save() override {
        Change([&] { store_.Save(); });
    }
    void BeginBatch() override {
        Change([&] { store_.BeginBatch(); });
    }
    void EndBatch() override {
        Change([&] { store_.EndBatch(); });
    }

private:
    template <class F>
    void Change(F change) {
        // The kill comes before the change is passed on: with `killAt` 2, changes 0 and 1 reach
        // the store and the third does not. SIGKILL cannot be caught, so no destructor or exit
        // handler gets to tidy the store.
        if (changes_++ == killAt_) kill(getpid(), SIGKILL);
        change();
    }

    engine::Prefs& store_;
    int killAt_;
    int changes_ = 0;
};

// The values differ from those of the brought save, with a summed level of 3 against 10 and 6
// hints against 2, so that a merge has something to change and can be told from the old state.
void FillDevice(engine::Prefs& prefs) {
    prefs.SetString("ProggressionSaves",
                    R"({"currentSettingIndex":0,"currentLevelIndex":3,"currentSumLevelIndex":3})");
    prefs.SetString("HintSaves", R"({"currentHintCount":6})");
    prefs.SetString("CollectableSaves", R"({"ownedCollectables":["winter-fox"]})");
    prefs.SetString("FindedSaves", R"({"completedPoints":[1,4]})");
    prefs.SetString("LifeSaves", R"({"currentLevelLifeCount":2})");
    prefs.SetInt("vantorell_game_start_count", 7);
}

class SaveImportCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is fixed before any fork and the children inherit it, so a time read during an
        // import is the same in every round and the stores stay comparable.
        engine::WallClock::Set(std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} +
                               std::chrono::hours(12));
        engine::MemoryPrefs brought;
        brought.SetString("ProggressionSaves",
                          R"({"currentSettingIndex":1,"currentLevelIndex":2,"currentSumLevelIndex":10})");
        brought.SetString("HintSaves", R"({"currentHintCount":2})");
        brought.SetString("CollectableSaves", R"({"ownedCollectables":["meadow-hare"]})");
        brought.SetString("FirstInTutorialSaves", R"({"isCompleted":true})");
        brought.SetInt("RatePopupShown", 1);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a child reads it.
        std::ofstream(file_) << SaveFile::Write(SaveFile::Collect(brought), "0.1.0",
                                                engine::WallClock::Now());
    }
    void TearDown() override { engine::WallClock::Reset(); }

    // A device store as the import finds it, in a folder of its own.
    fs::path FreshDevice(int round) {
        const fs::path data = folder_.Path() / ("device" + std::to_string(round));
        // This handle is local to the call, and the child opens one of its own: an SQLite
        // connection must not be carried across a fork.
        auto store = engine::SqlitePrefs::Open(data / "prefs.db");
        FillDevice(*store);
        return data;
    }

    // Imports into the device's store, killed at change `killAt`; the number of changes the import
    // made when it was not killed.
    int ImportKilledAt(const fs::path& data, int killAt) {
        // The import runs in a child so that the kill takes that process and leaves the test to
        // inspect the store.
        const pid_t child = fork();
        if (child == 0) {
            engine::Log::SilenceStandardError(true);
            auto store = engine::SqlitePrefs::Open(data / "prefs.db");
            // Codes from 100 up mean failure and lower ones are a count of changes. `_exit` also
            // keeps the child from running the test runner's own exit work.
            if (!store) _exit(100);
            KilledPrefs prefs(*store, killAt);
            std::string error;
            const auto contents = SaveTransfer::Read(file_, error);
            if (!contents || !SaveTransfer::Import(prefs, *contents, file_, data, error)) _exit(101);
            // The count is capped at 99 to stay clear of the failure codes; an exit status carries
            // only eight bits.
            _exit(std::min(prefs.changes(), 99));
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            return -1;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 100) << "status " << status;
        return WEXITSTATUS(status);
    }

    // Opens the database anew, as the next start after a crash would. A store that does not open
    // fails the expectation and gives an empty list, which equals neither the old save nor the
    // merged one.
    static std::vector<engine::PrefEntry> Reopened(const fs::path& data) {
        auto store = engine::SqlitePrefs::Open(data / "prefs.db");
        EXPECT_TRUE(store);
        return store ? store->Entries() : std::vector<engine::PrefEntry>{};
    }

    engine::test::TempFolder folder_;
    // Built from `folder_`, so it has to be declared after it.
    fs::path file_ = folder_.Path() / "brought.json";
};

TEST_F(SaveImportCrashTest, KilledAtEveryChangeLeavesTheOldOrTheMergedSave) {
    const fs::path whole = FreshDevice(-1);
    const std::vector<engine::PrefEntry> old = Reopened(whole);
    // The counter never reaches this limit, so the import runs to its end and gives both the
    // number of changes and the merged state.
    const int changes = ImportKilledAt(whole, std::numeric_limits<int>::max());
    ASSERT_GT(changes, 3);
    const std::vector<engine::PrefEntry> merged = Reopened(whole);
    // If the two states were equal, the either-or check below would accept any outcome that
    // matched them and tell nothing apart.
    ASSERT_NE(merged, old);

    int oldSeen = 0, mergedSeen = 0;
    // The upper bound is included on purpose. With 5 changes, rounds 0 to 4 are killed before that
    // change, and round 5 kills nothing and must end merged.
    for (int killAt = 0; killAt <= changes; ++killAt) {
        SCOPED_TRACE(killAt);
        const fs::path data = FreshDevice(killAt);
        ImportKilledAt(data, killAt);
        const auto after = Reopened(data);
        EXPECT_TRUE(after == old || after == merged);
        oldSeen += after == old;
        mergedSeen += after == merged;
    }
    // The kills landed both before the batch ended and after.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(mergedSeen, 0);
}

}  // namespace
}  // namespace catnook
