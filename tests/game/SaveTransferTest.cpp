// Carrying a save between data folders: what the transfer file holds, which files are refused
// (and that nothing changes then), how a brought save merges with the device's, and what an
// import leaves in the store and the backups folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Sha256.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/time/WallClock.h"
#include "game/Systems/SaveLoadSystem/SaveFile.h"
#include "game/Systems/SaveLoadSystem/SaveMerge.h"
#include "game/Systems/SaveLoadSystem/SaveRegistry.h"
#include "game/Systems/SaveLoadSystem/SaveTransfer.h"
#include "tests/support/TempFolder.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<engine::PrefEntry>;

// ordered_json keeps the fields in the order given and dump() adds no spaces, so tests can compare
// stored texts as plain strings. Place(1, 2, 10) gives
// {"currentSettingIndex":1,"currentLevelIndex":2,"currentSumLevelIndex":10}.
std::string Place(int setting, int level, int sum) {
    return nlohmann::ordered_json{
        {"currentSettingIndex", setting}, {"currentLevelIndex", level}, {"currentSumLevelIndex", sum}}
        .dump();
}
// The arguments are the hint count, then the completed-level numbers where the next reward's count
// starts and ends: Hints(4, 8, 12) is 4 hints, with start 8 and target 12.
std::string Hints(int count, int start, int target) {
    return nlohmann::ordered_json{{"currentHintCount", count},
                                  {"startCompletedLevelsToGetHint", start},
                                  {"targetCompletedLevelsToGetHint", target}}
        .dump();
}
// The ids stay in the order passed, which lets the merge tests check the order of a combined list
// and not just its contents.
std::string Owned(std::vector<std::string> ids) {
    return nlohmann::ordered_json{{"ownedCollectables", ids}}.dump();
}
// Both tutorial records, FirstInTutorialSaves and MoveCameraTutorSaves, have this shape.
std::string Done(bool done) {
    return nlohmann::ordered_json{{"isCompleted", done}}.dump();
}
// Day and date are passed separately and not checked against each other, so a test can pair a high
// day number with an earlier date.
std::string Daily(int day, const std::string& date) {
    return nlohmann::ordered_json{{"lastCompletedDay", day}, {"lastCompletedDate", date}}.dump();
}

// A player some way into the campaign, with the keys a device keeps to itself beside the save.
void FillPlayer(engine::Prefs& prefs) {
    prefs.SetString("ProggressionSaves", Place(1, 2, 10));
    prefs.SetString("HintSaves", Hints(4, 8, 12));
    prefs.SetString("CollectableSaves", Owned({"meadow-hare"}));
    prefs.SetString("FirstInTutorialSaves", Done(true));
    prefs.SetString("MoveCameraTutorSaves", Done(true));
    prefs.SetString("SettingsSaves", R"({"musicValue":false,"soundValue":true,"hapticValue":true})");
    prefs.SetString("DailySaves", Daily(3, "2027-01-03"));
    // A flag is stored as an integer row, not as JSON text, and the transfer file has to keep that
    // difference.
    prefs.SetInt("RatePopupShown", 1);
    // This key and the four after it stay on the device: the export test expects only the eight
    // set above them in the file.
    prefs.SetString("FindedSaves", R"({"completedPoints":[0,2]})");
    prefs.SetString("LifeSaves", R"({"currentLevelLifeCount":3})");
    prefs.SetInt("vantorell_game_start_count", 12);
    prefs.SetInt("GDPRConsent", 1);
    prefs.SetString("AnalyticsSaveData", R"({"startedLevel":10})");
}

// The version and the export time are fixed, so the same store always gives the same text. The
// default time point is the epoch, which appears in the file as 1970-01-01T00:00:00Z.
std::string Exported(const engine::Prefs& prefs) {
    return SaveFile::Write(SaveFile::Collect(prefs), "0.1.0", engine::WallClock::TimePoint{});
}

TEST(SaveTransferTest, FileCarriesThePlayersRecordsAndNothingOfTheDevice) {
    engine::MemoryPrefs prefs;
    FillPlayer(prefs);
    const std::string text = Exported(prefs);
    // Parsed as ordered_json because the checksum and key order checks below rely on the file's
    // own order. The plain json type sorts its keys, so its dump of the records would hash to
    // something else.
    const auto file = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(file.at("formatVersion"), SaveFile::kFormatVersion);
    EXPECT_EQ(file.at("gameVersion"), "0.1.0");
    EXPECT_EQ(file.at("exportedAt"), "1970-01-01T00:00:00Z");
    // The checksum covers the compact dump of the records object alone. The version and time
    // fields beside it can change without affecting it.
    EXPECT_EQ(file.at("sha256"), engine::Sha256::Hex(file.at("records").dump()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.at("records").items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ProggressionSaves", "HintSaves", "CollectableSaves",
                                              "FirstInTutorialSaves", "MoveCameraTutorSaves", "SettingsSaves",
                                              "DailySaves", "RatePopupShown"}));
    // Records as stored: a text each, flags as numbers.
    EXPECT_EQ(file.at("records").at("ProggressionSaves"), Place(1, 2, 10));
    EXPECT_EQ(file.at("records").at("RatePopupShown"), 1);

    std::string error;
    // The round trip must give back the same entries in the same order and with the same types,
    // including the integer flag.
    const auto read = SaveFile::Read(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->records, SaveFile::Collect(prefs));
    EXPECT_TRUE(read->ignored.empty());
}

TEST(SaveTransferTest, Sha256OfKnownTexts) {
    // Fixed digests tie the hash to the standard algorithm. Elsewhere the tests compute both sides
    // with this same function, so a consistently wrong hash would go unnoticed there.
    EXPECT_EQ(engine::Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(SaveTransferTest, NestingIsCountedOutsideStringsOnly) {
    struct Case {
        // The limit is the deepest nesting still allowed, and within says whether the text stays
        // inside it. {"a":[1]} reaches depth 2, so it fails at limit 1 and passes at 2.
        std::string text;
        std::size_t limit;
        bool within;
    } cases[] = {
        {"{}", 1, true},
        {"{\"a\":[1]}", 1, false},
        {"{\"a\":[1]}", 2, true},
        {"{\"a\":\"[[[[[[\"}", 1, true},
        {"{\"a\":\"\\\"[[[\"}", 1, true},
        {"[[],[],[]]", 2, true},
        {std::string(17, '[') + std::string(17, ']'), 16, false},
        {"]]]]{", 1, true},
    };
    // The less obvious cases: brackets inside a string do not count, and an escaped quote does not
    // end the string. Siblings do not add up, so [[],[],[]] is only 2 deep. Closers with no opener
    // must not upset the count, so the single brace after them still fits a limit of 1.
    for (const auto& [text, limit, within] : cases) {
        SCOPED_TRACE(text);
        // TooDeepAt gives a value only when the limit is passed, so no value means the text is
        // within it.
        EXPECT_EQ(!engine::json::JsonText::TooDeepAt(text, limit).has_value(), within);
    }
}

// A file with its records replaced, and the checksum made to fit them, so only the record is wrong.
std::string WithRecords(const nlohmann::ordered_json& records) {
    // The checksum is taken from the same compact dump that goes into the file. Without a matching
    // one, each of these files would be refused for its checksum before the record under test was
    // looked at.
    nlohmann::ordered_json file{{"formatVersion", 1},
                                {"gameVersion", "0.1.0"},
                                {"exportedAt", "2027-01-04T10:00:00Z"},
                                {"sha256", engine::Sha256::Hex(records.dump())},
                                {"records", records}};
    return file.dump();
}

// Every damaged, foreign or newer file is refused with the reason, and an import of it is never
// attempted; the store stays as it was.
TEST(SaveTransferTest, DamagedFilesAreRefusedWithTheReason) {
    engine::MemoryPrefs prefs;
    FillPlayer(prefs);
    const std::string good = Exported(prefs);
    // Parses a new copy of the good file for each case, applies one change and leaves the stored
    // checksum alone. An edit inside the records therefore no longer matches it, which is what the
    // "record changed" and "record added" cases rely on.
    auto edited = [&](auto change) {
        auto file = nlohmann::ordered_json::parse(good);
        change(file);
        return file.dump();
    };
    struct Case {
        std::string name;
        std::string text;
        // A fragment that the error must contain, so the rest of the message can be reworded
        // freely.
        std::string reason;
    };
    // Some values probe limits. 18446744073709551615 is the largest 64-bit unsigned number and
    // would turn into -1 if read as signed, yet it must count as newer, not as missing. 4294967296
    // is 2 to the 32nd and would become 0 if cut to 32 bits. The nested and oversized texts are
    // not valid JSON either, but each must be refused for its depth or size, so those checks have
    // to come before parsing.
    const std::vector<Case> cases{
        {"empty", "", "not JSON"},
        {"truncated", good.substr(0, good.size() / 2), "not JSON"},
        {"a list", "[1,2]", "no JSON object"},
        {"no format", edited([](auto& f) { f.erase("formatVersion"); }), "no format version"},
        {"format zero", edited([](auto& f) { f["formatVersion"] = 0; }), "no format version"},
        {"format as text", edited([](auto& f) { f["formatVersion"] = "1"; }), "no format version"},
        {"newer format", edited([](auto& f) { f["formatVersion"] = 2; }), "newer version"},
        {"far newer format", edited([](auto& f) { f["formatVersion"] = 18446744073709551615u; }),
         "newer version"},
        {"no checksum", edited([](auto& f) { f.erase("sha256"); }), "lacks"},
        {"no records", edited([](auto& f) { f.erase("records"); }), "lacks"},
        {"records a list", edited([](auto& f) { f["records"] = nlohmann::ordered_json::array(); }), "lacks"},
        {"record changed", edited([](auto& f) { f["records"]["HintSaves"] = Hints(99, 8, 12); }), "checksum"},
        {"record added", edited([](auto& f) { f["records"]["RatePopupShown"] = 0; }), "checksum"},
        {"checksum changed", edited([](auto& f) { f["sha256"] = std::string(64, '0'); }), "checksum"},
        {"record not JSON", WithRecords({{"ProggressionSaves", "{\"currentSumLevelIndex\":"}}),
         "ProggressionSaves does not read"},
        {"record of the wrong type", WithRecords({{"HintSaves", R"({"currentHintCount":"many"})"}}),
         "HintSaves does not read"},
        {"record not a text", WithRecords({{"CollectableSaves", nlohmann::ordered_json::object()}}),
         "CollectableSaves is not a stored text"},
        {"flag not a number", WithRecords({{"RatePopupShown", "1"}}), "RatePopupShown is not a whole number"},
        {"flag too large", WithRecords({{"RatePopupShown", 4294967296}}),
         "RatePopupShown is not a whole number"},
        {"deeply nested", std::string(100000, '['), "nests deeper"},
        {"too large", std::string(SaveFile::kMaxBytes + 1, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(SaveFile::Read(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A file from a newer build of the same format may hold records this one does not know: they
// are named and left alone, never written into the store.
TEST(SaveTransferTest, RecordsThisBuildDoesNotKnowAreIgnored) {
    std::string error;
    // PetSaves stands for a record this build has no name for. The start counter is a key the game
    // does use but keeps to the device. Both must be skipped without the file being refused.
    const auto read = SaveFile::Read(
        WithRecords(
            {{"ProggressionSaves", Place(0, 3, 3)}, {"PetSaves", "{}"}, {"vantorell_game_start_count", 9}}),
        error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->records, (Records{{"ProggressionSaves", Place(0, 3, 3)}}));
    // The skipped keys are reported in the order they have in the file.
    EXPECT_EQ(read->ignored, (std::vector<std::string>{"PetSaves", "vantorell_game_start_count"}));
}

// The result points into the given vector, so it is valid only while that vector lives unchanged.
// It is null when the key is absent.
const engine::PrefValue* ValueOf(const Records& records, const std::string& key) {
    for (const auto& entry : records)
        if (entry.key == key) return &entry.value;
    return nullptr;
}

std::string Text(const Records& records, const std::string& key) {
    // The placeholder for a missing key equals no expected record, so a comparison fails with a
    // readable message instead of a crash. Use this only for text rows: std::get throws if the row
    // holds a number, which is why RatePopupShown is read through ValueOf.
    const auto* value = ValueOf(records, key);
    return value ? std::get<std::string>(*value) : "(none)";
}

// Each record by its rule; the hints and settings go with whichever save is further on.
TEST(SaveTransferTest, MergeKeepsEveryGainOfEitherSave) {
    // This save is further on, with a summed level index of 10 against 4. It has no RatePopupShown
    // row, so that flag can only come from the other side.
    const Records device{{"ProggressionSaves", Place(1, 2, 10)},
                         {"HintSaves", Hints(1, 8, 12)},
                         {"CollectableSaves", Owned({"meadow-hare", "harbour-gull"})},
                         {"FirstInTutorialSaves", Done(true)},
                         {"MoveCameraTutorSaves", Done(false)},
                         {"SettingsSaves", R"({"musicValue":false})"},
                         {"DailySaves", Daily(3, "2027-01-03")}};
    // Behind overall, but ahead wherever a field-by-field maximum would look: level index 4
    // against 2, hints 9 against 1, day 28 against 3. A merge that compared those numbers alone
    // would pick the wrong values.
    const Records older{{"ProggressionSaves", Place(0, 4, 4)},
                        {"HintSaves", Hints(9, 3, 5)},
                        {"CollectableSaves", Owned({"harbour-gull", "attic-owl"})},
                        {"FirstInTutorialSaves", Done(false)},
                        {"MoveCameraTutorSaves", Done(true)},
                        {"SettingsSaves", R"({"musicValue":true})"},
                        {"DailySaves", Daily(28, "2026-12-28")},
                        {"RatePopupShown", 1}};

    // Whichever side is further on, the merge is that save's place, hints and settings, with every
    // animal, tutorial and daily win of both: an old export cannot bring spent hints back.
    struct Case {
        const Records& mine;
        const Records& theirs;
        bool moved;
        int levelBefore;
        std::vector<std::string> owned;
    };
    // The reported level is the summed index plus one, so 10 gives 11 and 4 gives 5. Owned ids
    // list the first save's in their order, then those only the second has; harbour-gull is in
    // both and appears once.
    const Case cases[] = {
        {device, older, false, 11, {"meadow-hare", "harbour-gull", "attic-owl"}},
        {older, device, true, 5, {"harbour-gull", "attic-owl", "meadow-hare"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        const SaveMerge::Result merge = SaveMerge::Merge(c.mine, c.theirs);
        EXPECT_EQ(merge.progressionMoved, c.moved);
        EXPECT_EQ(merge.levelBefore, c.levelBefore);
        EXPECT_EQ(merge.levelAfter, 11);
        EXPECT_EQ(Text(merge.merged, "ProggressionSaves"), Place(1, 2, 10));
        // One hint, not nine: the count comes with the save that is further on and is neither
        // added up nor maximised.
        EXPECT_EQ(Text(merge.merged, "HintSaves"), Hints(1, 8, 12));
        EXPECT_EQ(Text(merge.merged, "SettingsSaves"), R"({"musicValue":false})");
        EXPECT_EQ(Text(merge.merged, "CollectableSaves"), Owned(c.owned));
        // Each save has finished a different one of the two tutorials, so both must come out done
        // whichever side is merged into the other.
        EXPECT_EQ(Text(merge.merged, "FirstInTutorialSaves"), Done(true));
        EXPECT_EQ(Text(merge.merged, "MoveCameraTutorSaves"), Done(true));
        // The record with the later date is expected, although its day number of 3 is lower than
        // 28.
        EXPECT_EQ(Text(merge.merged, "DailySaves"), Daily(3, "2027-01-03"));
        // An ASSERT, because the next line dereferences the pointer.
        ASSERT_TRUE(ValueOf(merge.merged, "RatePopupShown"));
        EXPECT_EQ(std::get<int>(*ValueOf(merge.merged, "RatePopupShown")), 1);
    }
    // Only what changes is written.
    const SaveMerge::Result kept = SaveMerge::Merge(device, older);
    std::vector<std::string> written;
    for (const auto& entry : kept.writes) written.push_back(entry.key);
    EXPECT_EQ(written,
              (std::vector<std::string>{"CollectableSaves", "MoveCameraTutorSaves", "RatePopupShown"}));
    EXPECT_EQ(kept.changes.size(), 3u);
}

// A record one save lacks never erases the other's; on a fresh device the brought save is taken
// whole, and merging a save with itself changes nothing.
TEST(SaveTransferTest, MergeWithAMissingSideOrItself) {
    // The place is all zeros, the same as a record that was never saved. It must still be taken on
    // an empty device, so a missing record cannot be treated as equal to one at the start.
    const Records player{{"ProggressionSaves", Place(0, 0, 0)},
                         {"HintSaves", Hints(5, 0, 3)},
                         {"CollectableSaves", Owned({"meadow-hare"})}};
    const SaveMerge::Result fresh = SaveMerge::Merge({}, player);
    EXPECT_EQ(fresh.merged, player);
    // Nothing was there before, so every merged record also counts as a write.
    EXPECT_EQ(fresh.writes, player);

    // The reverse direction: an empty brought save must neither remove nor rewrite anything.
    const SaveMerge::Result nothing = SaveMerge::Merge(player, {});
    EXPECT_EQ(nothing.merged, player);
    EXPECT_TRUE(nothing.writes.empty());

    EXPECT_TRUE(SaveMerge::Merge(player, player).writes.empty());
}

// Each test gets its own temporary folder and a wall clock held at one moment, so the timestamps,
// dated file names and folders expected below are exact.
class SaveImportTest : public ::testing::Test {
protected:
    // Noon UTC is 4 January in every time zone the local date could be taken in.
    void SetUp() override {
        engine::WallClock::Set(std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} +
                               std::chrono::hours(12));
    }
    // The clock is set through static calls and outlasts the fixture, so without this reset later
    // tests would also run at the fixed time.
    void TearDown() override { engine::WallClock::Reset(); }

    // Binary mode keeps the bytes exactly as given on every platform. The stream is a temporary
    // that closes at the end of its statement, so the file is complete before its path is
    // returned.
    fs::path WriteFile(const std::string& name, const std::string& text) {
        const fs::path file = folder_.Path() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    engine::test::TempFolder folder_;
    // Declared after folder_ because members are initialised in order and this path is built from
    // it. The folder is only named here; tests that need it beforehand create it.
    fs::path data_ = folder_.Path() / "data";
};

TEST_F(SaveImportTest, ImportBacksUpTheSaveThenWritesTheMergeAndTheHistory) {
    engine::MemoryPrefs brought;
    FillPlayer(brought);
    const fs::path file = WriteFile("brought.json", Exported(brought));
    // This device is behind the brought save, with a summed index of 3 against 10, and has no hint
    // record. It does own an animal the other lacks, and has a level in progress.
    engine::MemoryPrefs device;
    device.SetString("ProggressionSaves", Place(0, 3, 3));
    device.SetString("CollectableSaves", Owned({"winter-fox"}));
    device.SetString("FindedSaves", R"({"completedPoints":[1]})");
    device.SetString("LifeSaves", R"({"currentLevelLifeCount":2})");
    device.SetInt("vantorell_game_start_count", 2);
    // Captured now, because the import changes the device and the backup has to match its state
    // from before.
    const std::string before = Exported(device);

    std::string error;
    // Reading and importing are separate steps: Read checks the file without being given the
    // store, and Import is handed only contents that passed.
    const auto contents = SaveTransfer::Read(file, error);
    ASSERT_TRUE(contents) << error;
    const auto imported = SaveTransfer::Import(device, *contents, file, data_, error);
    ASSERT_TRUE(imported) << error;

    // The backup is the device's save before, as an export of it.
    EXPECT_EQ(imported->backup.parent_path(), data_ / "backups");
    std::string why;
    const auto backup = SaveTransfer::Read(imported->backup, why);
    ASSERT_TRUE(backup) << why;
    // Only the records are compared, because the text captured above carries a fixed version and
    // the epoch as its time, which a real backup need not share.
    EXPECT_EQ(backup->records, SaveFile::Read(before, why)->records);

    EXPECT_EQ(device.GetString("ProggressionSaves"), Place(1, 2, 10));
    EXPECT_EQ(device.GetString("HintSaves"), Hints(4, 8, 12));
    // The device's own animal stays first and the brought one is added after it.
    EXPECT_EQ(device.GetString("CollectableSaves"), Owned({"winter-fox", "meadow-hare"}));
    EXPECT_EQ(device.GetInt("RatePopupShown"), 1);
    // The level in progress was another one: its finds and lives go. The device's own keys stay.
    EXPECT_FALSE(device.HasKey("FindedSaves"));
    EXPECT_FALSE(device.HasKey("LifeSaves"));
    // The brought store had counted 12 starts, and this device keeps its own 2.
    EXPECT_EQ(device.GetInt("vantorell_game_start_count"), 2);
    EXPECT_FALSE(device.HasKey("GDPRConsent"));
    const auto history = SaveTransfer::ReadHistory(device);
    // The history shows the fixed clock's time and the level reached after the merge, counted from
    // one: index 10 is level 11.
    EXPECT_EQ(history.lastImport, "2027-01-04T12:00:00Z");
    EXPECT_EQ(history.lastImportFile, file.string());
    EXPECT_EQ(history.lastImportLevel, 11);
}

TEST_F(SaveImportTest, ImportThatDoesNotMoveTheProgressKeepsTheLevelInPlay) {
    engine::MemoryPrefs brought;
    // A summed index of 1 against the device's 10, so the device's place wins and the level being
    // played does not change.
    brought.SetString("ProggressionSaves", Place(0, 1, 1));
    brought.SetString("CollectableSaves", Owned({"meadow-hare"}));
    const fs::path file = WriteFile("old.json", Exported(brought));
    engine::MemoryPrefs device;
    FillPlayer(device);
    std::string error;
    const auto contents = SaveTransfer::Read(file, error);
    // The && stops before dereferencing contents if the read failed, and the error text then says
    // why.
    ASSERT_TRUE(contents && SaveTransfer::Import(device, *contents, file, data_, error)) << error;
    EXPECT_EQ(device.GetString("ProggressionSaves"), Place(1, 2, 10));
    EXPECT_EQ(device.GetString("FindedSaves"), R"({"completedPoints":[0,2]})");
    EXPECT_EQ(device.GetString("LifeSaves"), R"({"currentLevelLifeCount":3})");
}

// Two imports in the same second each keep their own backup.
TEST_F(SaveImportTest, BackupsOfTheSameSecondDoNotReplaceEachOther) {
    // The clock stands still, so both imports see exactly the same time and the backup names must
    // be told apart by something else.
    engine::MemoryPrefs device;
    FillPlayer(device);
    const fs::path file = WriteFile("same.json", Exported(device));
    std::string error;
    const auto contents = SaveTransfer::Read(file, error);
    ASSERT_TRUE(contents) << error;
    const auto first = SaveTransfer::Import(device, *contents, file, data_, error);
    // The file is the device's own export and brings no new progress, yet each import must still
    // leave a backup.
    const auto second = SaveTransfer::Import(device, *contents, file, data_, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(first->backup, second->backup);
    EXPECT_TRUE(fs::exists(first->backup) && fs::exists(second->backup));
}

TEST_F(SaveImportTest, BackupThatCannotBeWrittenStopsTheImport) {
    engine::MemoryPrefs device;
    device.SetString("ProggressionSaves", Place(0, 1, 1));
    engine::MemoryPrefs brought;
    FillPlayer(brought);
    const fs::path file = WriteFile("brought.json", Exported(brought));
    fs::create_directories(data_);
    // An ordinary file takes the name the backup folder needs, so that folder cannot be created.
    // The data folder has to exist first for this file to be written.
    std::ofstream(data_ / "backups") << "a file where the folder goes";
    std::string error;
    const auto contents = SaveTransfer::Read(file, error);
    ASSERT_TRUE(contents) << error;
    EXPECT_FALSE(SaveTransfer::Import(device, *contents, file, data_, error));
    EXPECT_NE(error.find("backups"), std::string::npos) << error;
    // The whole store is compared, so neither merged records nor a history entry may be written.
    // The backup must therefore succeed before the first change to the store.
    EXPECT_EQ(device.Entries(), (Records{{"ProggressionSaves", Place(0, 1, 1)}}));
}

TEST_F(SaveImportTest, ExportWritesTheDatedFileAndNotesIt) {
    engine::MemoryPrefs device;
    FillPlayer(device);
    std::string error;
    // This call chooses the dated path, and Export below writes the file. An empty path means
    // failure, with the reason in error.
    const fs::path file = SaveTransfer::ExportFile(data_, error);
    ASSERT_FALSE(file.empty()) << error;
    EXPECT_EQ(file, data_ / "exports" / "catnook-save-2027-01-04.json");
    ASSERT_TRUE(SaveTransfer::Export(device, file, error)) << error;
    // No temporary file may be left beside the finished export.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    const auto read = SaveTransfer::Read(file, error);
    ASSERT_TRUE(read) << error;
    // By now Export has noted itself in the device's store, and the records collected from it
    // still match the file.
    EXPECT_EQ(read->records, SaveFile::Collect(device));
    EXPECT_EQ(SaveTransfer::ReadHistory(device).lastExport, "2027-01-04T12:00:00Z");
    EXPECT_EQ(SaveTransfer::ReadHistory(device).lastExportFile, file.string());
    // The history is the device's: a later export does not carry it.
    EXPECT_EQ(nlohmann::json::parse(Exported(device)).at("records").count(SaveTransfer::kHistoryKey), 0u);
}

TEST_F(SaveImportTest, NewestImportIsTheLastChangedFile) {
    // With no imports folder yet, the answer is no file rather than a failure.
    EXPECT_FALSE(SaveTransfer::NewestImport(data_));
    const fs::path imports = data_ / "imports";
    // The subfolder is created just now, so it is newer than all the files below. A search by time
    // alone would return it; only files may count.
    fs::create_directories(imports / "a-folder");
    const auto now = fs::file_time_type::clock::now();
    for (const auto& [name, age] :
         {std::pair{"old.json", 60}, std::pair{"new.json", 5}, std::pair{"mid.json", 30}}) {
        std::ofstream(imports / name) << "{}";
        // The times are set explicitly, after writing, because files made in quick succession
        // could share one and a later write would refresh it. The newest file is neither the first
        // nor the last created, so creation order cannot give the right answer by chance.
        fs::last_write_time(imports / name, now - std::chrono::seconds(age));
    }
    EXPECT_EQ(SaveTransfer::NewestImport(data_), imports / "new.json");
}

TEST_F(SaveImportTest, FileLargerThanTheCapIsNotRead) {
    // One byte over the cap, and all spaces, so the text is not JSON either. The expected reason
    // is its size.
    const fs::path file = WriteFile("huge.json", std::string(SaveFile::kMaxBytes + 1, ' '));
    std::string error;
    EXPECT_FALSE(SaveTransfer::Read(file, error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    // A missing file is refused with a reason of its own, so the player can tell a wrong path from
    // a bad file.
    EXPECT_FALSE(SaveTransfer::Read(folder_.Path() / "missing.json", error));
    EXPECT_NE(error.find("no file"), std::string::npos) << error;
}

}  // namespace
}  // namespace catnook
