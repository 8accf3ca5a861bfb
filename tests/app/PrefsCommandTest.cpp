// The prefs and save tools against stores in memory: formatting, and a store that fails to write.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/PrefsCommand.h"
#include "app/SaveCommand.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/Systems/SaveLoadSystem/SaveFile.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

// Runs the prefs and import commands in-process on in-memory stores and judges them by exit code
// and captured text. Execute and the import lambda each give the command fresh streams and pack
// code, output and error text into one Output. FailingPrefs logs an error on each write yet still
// passes it to the MemoryPrefs inside, so the stored values look right and the log alone tells of
// the failure. The log's standard error is switched off around those failing calls and must be
// switched on again afterwards.
struct Output {
    int exitCode;
    std::string out;
    std::string err;
};

Output Execute(const PrefsRequest& request, engine::Prefs& prefs) {
    std::ostringstream out, err;
    // The command has to finish before the streams are read, so its code is kept first. The store
    // is the caller's, and changes stay in it for the next request.
    const int code = PrefsCommand::Execute(request, prefs, out, err);
    return {code, out.str(), err.str()};
}

TEST(AppPrefsCommandTest, ListPrintsEveryTypeSorted) {
    engine::MemoryPrefs prefs;
    // Neither float is exact: 0.1f is about 0.1000000015 and 1e20f about 1.00000002e20. The
    // expected 0.1 and 1e+20 hold the output to the short form, without those digits.
    prefs.SetFloat("Volume", 0.1f);
    prefs.SetFloat("Big", 1e20f);
    prefs.SetInt("Coins", -3);
    prefs.SetString("Save", "{\"a\": [1, 2]}");
    prefs.SetString("Blank", "");

    const Output listed = Execute({PrefsAction::List, "", {}}, prefs);
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out,
              "Big\t1e+20\n"
              "Blank\t\n"
              "Coins\t-3\n"
              "Save\t{\"a\": [1, 2]}\n"
              "Volume\t0.1\n");

    EXPECT_EQ(Execute({PrefsAction::Get, "Volume", {}}, prefs).out, "0.1\n");
    // A key that holds empty text still exists, so it prints a bare newline.
    EXPECT_EQ(Execute({PrefsAction::Get, "Blank", {}}, prefs).out, "\n");
}

// Stores report a failed commit through the log rather than the call, as SqlitePrefs does.
class FailingPrefs final : public engine::Prefs {
public:
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    int GetInt(std::string_view key, int d) const override { return inner_.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return inner_.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string d) const override {
        return inner_.GetString(key, d);
    }
    // The comma runs Fail first and then the write, so the value lands in inner_ although an error
    // was logged. Reading the key back would therefore not reveal the failure.
    void SetInt(std::string_view key, int v) override { Fail(), inner_.SetInt(key, v); }
    void SetFloat(std::string_view key, float v) override { Fail(), inner_.SetFloat(key, v); }
    void SetString(std::string_view key, std::string_view v) override { Fail(), inner_.SetString(key, v); }
    void DeleteKey(std::string_view key) override { Fail(), inner_.DeleteKey(key); }
    void DeleteAll() override { Fail(), inner_.DeleteAll(); }
    void Save() override {}
    std::vector<engine::PrefEntry> Entries() const override { return inner_.Entries(); }

    // Public so that a test can seed keys without logging an error.
    engine::MemoryPrefs inner_;

private:
    static void Fail() { engine::Log::Error("prefs: could not save (disk full)"); }
};

TEST(AppPrefsCommandTest, AWriteTheStoreCouldNotCommitIsAFailure) {
    engine::Log::SilenceStandardError(true);
    FailingPrefs prefs;
    // The delete case needs this key: deleting a missing one also exits 1 and names the key, so
    // the case would pass without testing the failed commit.
    prefs.inner_.SetString("Existing", "1");
    struct Case {
        const char* name;
        PrefsRequest request;
    };
    const std::vector<Case> cases{
        {"set text", {PrefsAction::Set, "Name", std::string("Tom")}},
        {"set int", {PrefsAction::Set, "Coins", 5}},
        {"delete", {PrefsAction::Delete, "Existing", {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks in this loop are EXPECT, not ASSERT: an early return would leave the log
        // silenced for later tests.
        const Output result = Execute(c.request, prefs);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.request.key), std::string::npos) << result.err;
    }
    engine::Log::SilenceStandardError(false);

    // A healthy store, for contrast, reports success for the same requests.
    engine::MemoryPrefs healthy;
    healthy.SetString("Existing", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Execute(c.request, healthy).exitCode, 0);
    }
}

// The same for an import: a merge the store could not commit is a failure, not a success.
TEST(AppPrefsCommandTest, AnImportTheStoreCouldNotCommitIsAFailure) {
    engine::test::TempFolder folder;
    engine::MemoryPrefs brought;
    brought.SetString("ProggressionSaves", R"({"currentSumLevelIndex":4})");
    const SaveRequest request{SaveAction::Import, folder.Path() / "brought.json"};
    // The temporary stream closes at the end of this statement, so the file is complete before an
    // import reads it.
    std::ofstream(request.file) << SaveFile::Write(SaveFile::Collect(brought), "0.1.0", {});
    // Takes the base class, so the failing and the healthy store get the same request and file;
    // both start empty, which gives the merge something to write.
    auto import = [&](engine::Prefs& prefs) {
        std::ostringstream out, err;
        const int code = SaveCommand::Execute(request, prefs, folder.Path(), out, err);
        return Output{code, out.str(), err.str()};
    };
    engine::Log::SilenceStandardError(true);
    FailingPrefs failing;
    const Output failed = import(failing);
    engine::Log::SilenceStandardError(false);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("could not be saved"), std::string::npos) << failed.err;
    engine::MemoryPrefs healthy;
    EXPECT_EQ(import(healthy).exitCode, 0);
}

}  // namespace
}  // namespace catnook::app::test
