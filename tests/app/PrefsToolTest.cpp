// `catnook prefs ...` run as a separate process against a fresh data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/CatnookProcess.h"
#include "tests/support/TempFolder.h"

namespace catnook::app::test {
namespace {

namespace fs = std::filesystem;

// Drives the prefs command through real processes, so a value read back in a later call has gone
// through prefs.db on disk. Prefs points a command at the test's own folder and returns the raw
// result, for calls that are meant to fail; Ok builds on it for calls that must succeed and hands
// back their standard output. Tests that place the data folder option elsewhere, or leave it out,
// call the process directly. The exit codes keep two kinds of failure apart: 1 for a missing key
// or a read-only store, 2 for a value that is not a valid int.
class AppPrefsToolTest : public ::testing::Test {
protected:
    ProcessResult Prefs(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data-dir", data_.string(), "prefs"});
        return catnook_.Run(args);
    }
    // Runs a command that must succeed and returns what it printed.
    std::string Ok(const std::vector<std::string>& args) const {
        const ProcessResult r = Prefs(args);
        // EXPECT, because ASSERT cannot be used in a function that returns a value; after a
        // failure the test goes on with whatever was printed.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }

    // Must stay the first member: data_ and catnook_ are initialised from its path, in declaration
    // order.
    engine::test::TempFolder sandbox_;
    fs::path data_ = sandbox_.Path() / "data";
    CatnookProcess catnook_{sandbox_.Path()};
};

TEST_F(AppPrefsToolTest, SetGetListDeleteRoundTrip) {
    // Even a listing creates the store: the data folder starts without prefs.db, and the next
    // check finds it there.
    EXPECT_EQ(Ok({"list"}), "");
    EXPECT_TRUE(fs::exists(data_ / "prefs.db"));

    Ok({"set", "Name", "Whiskers the Third"});
    Ok({"set", "Coins", "250", "--int"});
    Ok({"set", "FirstInTutorialSaves", R"({"isCompleted":true})"});
    Ok({"set", "Offset", "-12", "--int"});  // a negative number is a value, not an option

    EXPECT_EQ(Ok({"get", "Name"}), "Whiskers the Third\n");
    EXPECT_EQ(Ok({"get", "Coins"}), "250\n");
    EXPECT_EQ(Ok({"get", "FirstInTutorialSaves"}), "{\"isCompleted\":true}\n");
    EXPECT_EQ(Ok({"list"}),
              "Coins\t250\n"
              "FirstInTutorialSaves\t{\"isCompleted\":true}\n"
              "Name\tWhiskers the Third\n"
              "Offset\t-12\n");

    // A key takes the type of its latest value.
    Ok({"set", "Coins", "lots"});
    EXPECT_EQ(Ok({"get", "Coins"}), "lots\n");

    Ok({"delete", "Name"});
    const ProcessResult gone = Prefs({"get", "Name"});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_EQ(Ok({"list"}),
              "Coins\tlots\n"
              "FirstInTutorialSaves\t{\"isCompleted\":true}\n"
              "Offset\t-12\n");
}

TEST_F(AppPrefsToolTest, TextsStartingWithADashGoAfterDoubleDash) {
    Ok({"set", "Motto", "--", "--be-a-cat"});
    // The --int flag has to stand before the double dash, since what follows the dash is taken as
    // plain text.
    Ok({"set", "--int", "Depth", "--", "-3"});
    EXPECT_EQ(Ok({"get", "Motto"}), "--be-a-cat\n");
    EXPECT_EQ(Ok({"get", "Depth"}), "-3\n");
}

TEST_F(AppPrefsToolTest, IntValuesAreCheckedBeforeAnythingIsWritten) {
    struct Case {
        std::string value;
        bool accepted;
        std::string printed;
    };
    // The accepted ends are the limits of a 32-bit int, and the first two refused values lie one
    // step beyond them. "+7" and "007" both read back as 7, so the number is stored and not its
    // spelling.
    const std::vector<Case> cases{
        {"2147483647", true, "2147483647"},
        {"-2147483648", true, "-2147483648"},
        {"+7", true, "7"},
        {"007", true, "7"},
        {"2147483648", false, ""},
        {"-2147483649", false, ""},
        {"12.5", false, ""},
        {"1e3", false, ""},
        {"abc", false, ""},
        {"", false, ""},
        {" 5", false, ""},
        {"5 ", false, ""},
        {"0x10", false, ""},
        {"+-1", false, ""},
    };
    // A known value for the refused cases to leave untouched. Accepted cases overwrite it and put
    // 99 back, so the order of the cases does not matter.
    Ok({"set", "Coins", "99", "--int"});
    for (const Case& c : cases) {
        SCOPED_TRACE("value '" + c.value + "'");
        const ProcessResult set = Prefs({"set", "--int", "Coins", "--", c.value});
        if (c.accepted) {
            EXPECT_EQ(set.exitCode, 0) << set.err;
            EXPECT_EQ(Ok({"get", "Coins"}), c.printed + "\n");
            Ok({"set", "Coins", "99", "--int"});
        } else {
            EXPECT_EQ(set.exitCode, 2);
            EXPECT_NE(set.err.find("--int"), std::string::npos) << set.err;
            // Comparing the whole list shows both that 99 survived and that no other key was
            // added.
            EXPECT_EQ(Ok({"list"}), "Coins\t99\n");
        }
    }
}

TEST_F(AppPrefsToolTest, BadIntOnAFreshFolderCreatesNoStore) {
    // The value is checked before the store is opened; otherwise a refused command would leave an
    // empty prefs.db behind.
    const ProcessResult r = Prefs({"set", "Coins", "many", "--int"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(fs::exists(data_ / "prefs.db"));
}

TEST_F(AppPrefsToolTest, MissingKeysExitOneWithAMessage) {
    Ok({"set", "Present", "yes"});
    for (const char* action : {"get", "delete"}) {
        SCOPED_TRACE(action);
        const ProcessResult r = Prefs({action, "Absent"});
        EXPECT_EQ(r.exitCode, 1);
        // The message goes to standard error alone, so a caller that captures the output of get
        // does not take it for a value.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("catnook: no key Absent"), std::string::npos) << r.err;
    }
    EXPECT_EQ(Ok({"list"}), "Present\tyes\n");
}

TEST_F(AppPrefsToolTest, DataDirMayAlsoFollowTheSubcommand) {
    ASSERT_EQ(catnook_.Run({"prefs", "set", "Where", "after", "--data-dir", data_.string()}).exitCode, 0);
    // Ok puts the option in front of the subcommand, so this read also shows that both positions
    // lead to the same store.
    EXPECT_EQ(Ok({"get", "Where"}), "after\n");
}

TEST_F(AppPrefsToolTest, DefaultDataFolderFollowsXdgThenHome) {
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        fs::path expectedFolder;
    };
    const fs::path root = sandbox_.Path();
    // A relative XDG_DATA_HOME is ignored and gives the same folder as an unset one.
    const std::vector<Case> cases{
        {"XDG_DATA_HOME set", (root / "xdg").string(), root / "xdg" / "catnook"},
        {"XDG_DATA_HOME unset", std::nullopt, root / "home" / ".local" / "share" / "catnook"},
        {"XDG_DATA_HOME relative", std::string("relative/xdg"),
         root / "home" / ".local" / "share" / "catnook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new process object for each case keeps its environment change away from the fixture's
        // catnook_.
        CatnookProcess catnook(root);
        catnook.SetEnv("XDG_DATA_HOME", c.xdg);
        const ProcessResult r = catnook.Run({"prefs", "set", "Probe", c.name});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(fs::exists(c.expectedFolder / "prefs.db"));
        EXPECT_EQ(catnook.Run({"prefs", "get", "Probe"}).out, std::string(c.name) + "\n");
        // The last two cases share a folder. Without this removal the third would find the
        // second's prefs.db and pass even if its own run wrote elsewhere.
        fs::remove_all(c.expectedFolder);
    }
}

TEST_F(AppPrefsToolTest, DataDirThatIsAFileIsRefusedAndLeftAlone) {
    const fs::path file = sandbox_.Path() / "not-a-folder";
    std::ofstream(file) << "player notes";
    const ProcessResult r = catnook_.Run({"--data-dir", file.string(), "prefs", "set", "K", "v"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("not-a-folder"), std::string::npos) << r.err;
    std::ifstream in(file);
    // Read back in full, because opening the path for writing could have emptied the file even
    // though the command failed.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "player notes");
}

// A save marked read-only is shown, never changed and never moved aside.
TEST_F(AppPrefsToolTest, ReadOnlyStoreIsListedAndRefusesChanges) {
    Ok({"set", "FindedSaves", R"({"completedPoints":[0,3]})"});
    const fs::path file = data_ / "prefs.db";
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string original = bytes();
    // Without an option argument, permissions replaces the whole mode, so these three read bits
    // are all that is left.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_EQ(Ok({"list"}), "FindedSaves\t{\"completedPoints\":[0,3]}\n");
    for (const std::vector<std::string>& change : {std::vector<std::string>{"set", "FindedSaves", "{}"},
                                                   std::vector<std::string>{"delete", "FindedSaves"}}) {
        SCOPED_TRACE(change[0]);
        const ProcessResult r = Prefs(change);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("cannot be written (the file is read-only); nothing was changed"),
                  std::string::npos)
            << r.err;
    }
    EXPECT_EQ(bytes(), original);
    std::vector<std::string> names;
    // An exact listing, so a backup or side file left in the folder fails the test too.
    for (const auto& entry : fs::directory_iterator(data_)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.db"}) << "nothing moved aside";
    // The add option gives back the owner's write bit and keeps the read bits, which a plain call
    // would drop.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace catnook::app::test
