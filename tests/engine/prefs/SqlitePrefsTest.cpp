// What only the file-backed store does: where it puts the file, what it does with a file that is
// damaged (keep it aside, byte for byte, and start afresh), with a disk that fails (leave the file
// alone) and with a file it may not write (read it, keep changes in memory), and its batches.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/engine/prefs/FaultyVfs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Drives the store through real files and compares their bytes, log messages and contents before
// and after. Files are prepared and checked as raw bytes or through a plain SQLite connection, so
// those results do not rest on the store's own reading. The fixture gathers error messages through
// a log listener; they pile up over a whole test, so checks compare against a count taken
// beforehand. Disk failures come from a FaultyVfs, which has to exist before the store is opened
// and whose fields are then set to choose what fails.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file through a plain connection, as another tool (or an older build) would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ returns without a value, so a helper using it must return void, as the lambdas
    // that call this one do.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // message stays null on success, so it is tested before printing; sqlite3_free accepts null.
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// Returns the first column of the first row as text, so a stored integer 30 gives "30". A failed
// open, a failed statement and a result without rows all give an empty string. The column picked
// must not be NULL, since a string cannot be built from a null pointer.
std::string QueryText(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    // Finalizing null does nothing, which covers a failed open or prepare.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Whether `name` is `<base>.corrupt-YYYYMMDD-HHMMSS`, optionally followed by `-N`.
bool IsAsideName(const std::string& name, const std::string& base) {
    const std::string prefix = base + ".corrupt-";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string stamp = name.substr(prefix.size());
    // The length is checked before the range is formed, so a short stamp gives false and not a
    // read past its end. A count of 0 gives true, because all_of holds for an empty range.
    const auto digits = [&](std::size_t from, std::size_t count) {
        return from + count <= stamp.size() && std::all_of(stamp.begin() + from, stamp.begin() + from + count,
                                                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(0, 8) || stamp.size() < 15 || stamp[8] != '-' || !digits(9, 6)) return false;
    // "12345678-123456" is 15 characters long and ends the name. With "-2" added, the dash is at
    // 15 and the digits start at 16. A bare trailing dash would pass digits with a count of 0, so
    // the size is tested too.
    return stamp.size() == 15 || (stamp[15] == '-' && digits(16, stamp.size() - 16) && stamp.size() > 16);
}

// Paths beside `file` that were moved aside.
std::vector<fs::path> AsideFiles(const fs::path& file) {
    // Companions moved along with the database are not listed: what follows the stamp in their
    // names is "-wal" or "-shm", not a number.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (IsAsideName(entry.path().filename().string(), file.filename().string()))
            found.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

class SqlitePrefsTest : public ::testing::Test {
protected:
    // Many tests provoke errors on purpose. Silencing covers standard error only; listeners still
    // get the messages, which Errors() depends on.
    void SetUp() override { Log::SilenceStandardError(true); }
    void TearDown() override { Log::SilenceStandardError(false); }

    const std::vector<std::string>& Errors() const { return errors_; }

    test::TempFolder dir_;
    // Built from dir_, so it must stay declared after it.
    fs::path file_ = dir_.Path() / "prefs.db";

private:
    std::vector<std::string> errors_;
    // Declared after errors_, which its callback fills, so that the subscription is destroyed
    // before the vector.
    Subscription logged_ = Log::Listeners().Subscribe([this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error) errors_.emplace_back(message);
    });
};

TEST_F(SqlitePrefsTest, CreatesMissingFoldersAndUsesWriteAheadLog) {
    const fs::path nested = dir_.Path() / "profile" / "saves" / "prefs.db";
    {
        // The inner scope closes the store before the plain connection looks at the file.
        auto prefs = SqlitePrefs::Open(nested);
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("coins", 30);
    }
    // Write-ahead mode is recorded in the database file, so a connection that never asked for it
    // still reports "wal".
    EXPECT_EQ(QueryText(nested, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText(nested, "SELECT value FROM prefs WHERE key = 'coins'"), "30");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SqlitePrefsTest, UnusableLocationGivesNullAndLogs) {
    // A plain file stands where a folder is needed, so nothing can be created beneath it whatever
    // rights the user has.
    const fs::path notAFolder = dir_.Path() / "plain-file";
    WriteBytes(notAFolder, "x");

    EXPECT_EQ(SqlitePrefs::Open(notAFolder / "prefs.db"), nullptr);

    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find((notAFolder / "prefs.db").string()), std::string::npos) << Errors()[0];
    EXPECT_EQ(ReadBytes(notAFolder), "x");
}

// make puts a file in the wanted state at the given path before a store opens it; name appears in
// failure messages.
struct UnreadableCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

TEST_F(SqlitePrefsTest, UnreadableFileIsKeptAsideAndAFreshStoreOpens) {
    const std::vector<UnreadableCase> cases = {
        {"garbage bytes",
         [](const fs::path& f) {
             std::string bytes;
             // A fixed pattern, 7, 138, 13 and so on, gives the same bytes on each run and does
             // not begin with SQLite's header text.
             for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
             WriteBytes(f, bytes);
         }},
        {"database without the prefs columns",
         [](const fs::path& f) {
             // This is a sound SQLite file with a table of the right name, so the mismatch shows
             // only in the columns.
             RunSql(f, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00');");
         }},
        {"prefs table without a primary key",
         [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs(key TEXT, type INTEGER, value);"); }},
        {"damaged page",
         [](const fs::path& f) {
             // 400 rows of 200 characters make over 80,000 bytes, which spreads the table over
             // many pages.
             RunSql(f,
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                    "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.200c', 'v') FROM n;");
             std::string bytes = ReadBytes(f);
             ASSERT_GT(bytes.size(), 5u * 4096);
             // Overwrites 64 bytes from offset 12288, the start of the fourth page when pages are
             // 4096 bytes. The first page, with the file header, stays intact, so the damage does
             // not show at the start of the file.
             for (std::size_t i = 3 * 4096; i < 3 * 4096 + 64; ++i) bytes[i] = '\x5a';
             WriteBytes(f, bytes);
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the aside files of one out of the count of the next.
        test::TempFolder dir;
        const fs::path file = dir.Path() / "prefs.db";
        c.make(file);
        const std::string original = ReadBytes(file);
        const std::size_t errorsBefore = Errors().size();

        auto prefs = SqlitePrefs::Open(file);

        ASSERT_NE(prefs, nullptr);
        const auto aside = AsideFiles(file);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), original);
        // One message has to tell both where the file was and where it is now.
        ASSERT_EQ(Errors().size(), errorsBefore + 1);
        const std::string& logged = Errors().back();
        EXPECT_NE(logged.find(file.string()), std::string::npos) << logged;
        EXPECT_NE(logged.find(aside[0].string()), std::string::npos) << logged;

        EXPECT_TRUE(prefs->Entries().empty());
        prefs->SetString("fresh", "yes");
        prefs.reset();
        prefs = SqlitePrefs::Open(file);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->GetString("fresh"), "yes");
        // Still one: the fresh store must not be taken for damaged when it is opened again.
        EXPECT_EQ(AsideFiles(file).size(), 1u);
    }
}

TEST_F(SqlitePrefsTest, CompanionFilesMoveAsideWithTheDatabase) {
    const fs::path wal = file_.string() + "-wal";
    const fs::path shm = file_.string() + "-shm";
    // 4096 bytes of 0x01 are no database header, so opening takes the path for damaged files. The
    // companions hold plain words to be recognised by after the move.
    WriteBytes(file_, std::string(4096, '\x01'));
    WriteBytes(wal, "old log");
    WriteBytes(shm, "old index");

    auto prefs = SqlitePrefs::Open(file_);

    ASSERT_NE(prefs, nullptr);
    const auto aside = AsideFiles(file_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "old log");
    // The index is only a cache SQLite rebuilds from the log, so just its place is checked.
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
    // SQLite finds a log by its name, so the old one must not stay beside the fresh database. No
    // log at all passes too, since ReadBytes gives an empty string for an absent file.
    EXPECT_NE(ReadBytes(wal), "old log");
    prefs->SetInt("works", 1);
    prefs.reset();
    prefs = SqlitePrefs::Open(file_);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("works"), 1);
}

TEST_F(SqlitePrefsTest, LaterDamagedFileNeverReplacesAnEarlierOne) {
    WriteBytes(file_, std::string(3000, 'A'));
    // The returned store is a temporary, closed at the end of this statement, before its file is
    // overwritten. Both openings may fall within the same second, where the time stamp alone would
    // not tell the two names apart.
    ASSERT_NE(SqlitePrefs::Open(file_), nullptr);
    WriteBytes(file_, std::string(3000, 'B'));
    ASSERT_NE(SqlitePrefs::Open(file_), nullptr);

    const auto aside = AsideFiles(file_);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(3000, 'A'), std::string(3000, 'B')}));
}

// A failing disk says nothing about the save on it: the file stays where it is, byte for byte, and
// the store reads what it can and keeps changes in memory.
TEST_F(SqlitePrefsTest, FailingDiskAtOpeningLeavesTheFileInPlace) {
    // The last field follows from what the fault leaves possible: if opening or reading fails
    // there is nothing to show and Open gives null, while failed shared memory or failed writes
    // leave the contents readable.
    struct Case {
        const char* name;
        bool writeAheadLog;  // the file as this store leaves it, or as an older tool wrote it
        std::function<void(test::FaultyVfs&)> fault;
        bool progressShown;  // the store opens read-only with the stored values; otherwise none opens
    } cases[] = {
        {"file cannot be opened", true, [](auto& f) { f.openError = SQLITE_CANTOPEN; }, false},
        {"reading fails", true, [](auto& f) { f.readError = SQLITE_IOERR_READ; }, false},
        {"full disk fails the shared memory", true,
         [](auto& f) { f.sharedMemoryError = SQLITE_IOERR_SHMSIZE; }, true},
        {"full disk fails the switch to the log", false, [](auto& f) { f.writeError = SQLITE_FULL; }, true},
        {"write error in the switch to the log", false, [](auto& f) { f.writeError = SQLITE_IOERR_WRITE; },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        const fs::path file = dir.Path() / "prefs.db";
        if (c.writeAheadLog) {
            // Closing the last connection moves the log into the database file, so leaving this
            // block puts level 7 where ReadBytes will see it.
            auto prefs = SqlitePrefs::Open(file);
            ASSERT_NE(prefs, nullptr);
            prefs->SetInt("level", 7);
        } else {
            // A plain connection leaves the file in rollback-journal mode, so the store has to
            // write to it to switch modes, and that is the write these cases fail.
            RunSql(file,
                   "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
                   "ROWID; INSERT INTO prefs VALUES('level', 0, 7);");
        }
        const std::string original = ReadBytes(file);
        const std::size_t errorsBefore = Errors().size();

        std::unique_ptr<SqlitePrefs> prefs;
        {
            // Stops being the default layer at the end of its scope, so the last opening below
            // meets a working disk.
            test::FaultyVfs disk;
            c.fault(disk);
            prefs = SqlitePrefs::Open(file);
            if (prefs) {
                prefs->SetInt("level", 8);  // a change in play stays in memory, unlogged
                EXPECT_EQ(prefs->GetInt("level"), 8);
            }
        }

        EXPECT_TRUE(AsideFiles(file).empty());
        EXPECT_EQ(ReadBytes(file), original);
        // The count spans both the opening and the change in play, so a second message from SetInt
        // would show here.
        ASSERT_EQ(Errors().size(), errorsBefore + 1) << "said once";
        EXPECT_NE(Errors().back().find(file.string()), std::string::npos) << Errors().back();
        ASSERT_EQ(prefs != nullptr, c.progressShown) << Errors().back();
        if (prefs) {
            EXPECT_TRUE(prefs->ReadOnly());
        }
        // Drops the 8 that was held in memory, so the 7 read below can only come from the file.
        prefs.reset();
        prefs = SqlitePrefs::Open(file);
        ASSERT_NE(prefs, nullptr);
        EXPECT_EQ(prefs->GetInt("level"), 7) << "the save is intact once the disk works";
    }
}

// A disk that starts failing in play fails every write: each kind of failure is said once until a
// write gets through, and again after one does. Every change is still kept for the session.
TEST_F(SqlitePrefsTest, FailingDiskInPlayIsSaidOncePerKindUntilAWriteGetsThrough) {
    // Created before the store, because a connection keeps the file layer it was opened with. With
    // its codes at 0 the opening succeeds.
    test::FaultyVfs disk;
    auto prefs = SqlitePrefs::Open(file_);
    ASSERT_NE(prefs, nullptr);
    const std::size_t before = Errors().size();
    // Each round makes one write on its own and one batch of two, so both ways of saving are
    // tried. The round number is the value: write(11) leaves "10".
    const auto write = [&](int times) {
        for (int i = 0; i < times; ++i) {
            prefs->SetString("FindedSaves", std::to_string(i));
            prefs->BeginBatch();
            prefs->SetString("ProggressionSaves", std::to_string(i));
            prefs->SetString("LifeSaves", std::to_string(i));
            prefs->EndBatch();
        }
    };

    disk.writeError = SQLITE_IOERR_WRITE;
    write(11);
    const std::size_t ioErrors = Errors().size() - before;
    EXPECT_GE(ioErrors, 1u);
    EXPECT_LE(ioErrors, 3u) << "one per kind (a write, a batch's commit, a broken batch), not one per write";
    EXPECT_EQ(prefs->GetString("LifeSaves"), "10") << "kept for the session";
    write(5);
    EXPECT_EQ(Errors().size() - before, ioErrors) << "nothing new to say";

    // No write has succeeded since the I/O errors, so only the new code can bring a new message.
    disk.writeError = SQLITE_FULL;
    write(5);
    const std::size_t withFull = Errors().size() - before;
    EXPECT_GT(withFull, ioErrors) << "a full disk is another kind of failure";

    disk.writeError = 0;
    // This success is silent but clears what has been said, so the same I/O error as before is
    // logged again below.
    write(1);
    EXPECT_EQ(Errors().size() - before, withFull) << "a write that gets through says nothing";
    disk.writeError = SQLITE_IOERR_WRITE;
    write(5);
    EXPECT_GT(Errors().size() - before, withFull) << "said again after a success";
    // Closing may move the log into the database file, so the disk works again before the store
    // goes.
    disk.writeError = 0;
    prefs.reset();
    for (const auto& error : Errors()) EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
}

// A file or folder the player made read-only is read, never written and never moved.
TEST_F(SqlitePrefsTest, ReadOnlyFileOrFolderIsReadAndChangesStayInMemory) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        test::TempFolder dir;
        const fs::path file = dir.Path() / "prefs.db";
        // The temporary store is closed at the end of this statement, so the value is in the file
        // before its bytes are taken.
        SqlitePrefs::Open(file)->SetString("ProggressionSaves", R"({"currentSumLevelIndex":4})");
        const std::string original = ReadBytes(file);
        // In the folder case the file itself stays writable, but SQLite cannot create its log and
        // shared-memory files beside it.
        const fs::path locked = folder ? dir.Path() : file;
        const fs::perms mode = fs::status(locked).permissions();
        // Removes write permission for owner, group and others and leaves the rest of the mode.
        // Root is not held back by these bits, so the test needs an ordinary user.
        fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const std::size_t errorsBefore = Errors().size();

        auto prefs = SqlitePrefs::Open(file);
        ASSERT_NE(prefs, nullptr);
        EXPECT_TRUE(prefs->ReadOnly());
        EXPECT_EQ(prefs->GetString("ProggressionSaves"), R"({"currentSumLevelIndex":4})");
        prefs->SetString("ProggressionSaves", R"({"currentSumLevelIndex":5})");
        // Changes on a read-only store add no message, not even deleting an absent key: the count
        // below covers both calls.
        prefs->DeleteKey("other");
        EXPECT_EQ(prefs->GetString("ProggressionSaves"), R"({"currentSumLevelIndex":5})");
        ASSERT_EQ(Errors().size(), errorsBefore + 1) << "said once, at opening";
        EXPECT_NE(Errors().back().find("cannot be saved"), std::string::npos) << Errors().back();
        prefs.reset();

        // Write permission returns before dir is destroyed, since files in a locked folder cannot
        // be deleted, and before the last opening.
        fs::permissions(locked, mode);
        EXPECT_EQ(ReadBytes(file), original);
        EXPECT_TRUE(AsideFiles(file).empty());
        EXPECT_EQ(SqlitePrefs::Open(file)->GetString("ProggressionSaves"), R"({"currentSumLevelIndex":4})");
    }
}

// Another connection, as the next launch would be, sees a batch's changes only once it has ended,
// and a batch that cannot be written stores none of them.
TEST_F(SqlitePrefsTest, BatchReachesTheFileWholeOrNotAtAll) {
    // Asks over a separate connection, which sees committed data only; an empty string means the
    // key has no row. The key is pasted into the SQL, so it must not contain a quote.
    const auto stored = [&](const char* key) {
        return QueryText(file_, std::string("SELECT value FROM prefs WHERE key = '") + key + "'");
    };
    test::FaultyVfs disk;
    auto prefs = SqlitePrefs::Open(file_);
    ASSERT_NE(prefs, nullptr);
    prefs->SetString("a", "1");

    prefs->BeginBatch();
    prefs->SetString("a", "2");
    prefs->SetString("b", "2");
    prefs->DeleteKey("c");
    // Write-ahead mode lets this reader in while the batch is open and shows it the last committed
    // state.
    EXPECT_EQ(stored("a"), "1");
    EXPECT_EQ(stored("b"), "");
    EXPECT_EQ(prefs->GetString("b"), "2") << "read back at once";
    prefs->EndBatch();
    EXPECT_EQ(stored("a"), "2");
    EXPECT_EQ(stored("b"), "2");

    const std::size_t errorsBefore = Errors().size();
    prefs->BeginBatch();
    prefs->SetString("a", "3");
    prefs->SetString("b", "3");
    // Set after both changes were accepted, so it is the end of the batch that meets the failing
    // disk.
    disk.writeError = SQLITE_IOERR_WRITE;
    prefs->EndBatch();
    disk.writeError = 0;
    ASSERT_EQ(Errors().size(), errorsBefore + 1);
    EXPECT_NE(Errors().back().find("could not save a batch"), std::string::npos) << Errors().back();
    EXPECT_EQ(prefs->GetString("a"), "3") << "kept for the session";
    // Reopening discards what was kept for the session. Both keys reading "2" shows that neither
    // change of the failed batch reached the file.
    prefs.reset();
    prefs = SqlitePrefs::Open(file_);
    EXPECT_EQ(prefs->GetString("a"), "2");
    EXPECT_EQ(prefs->GetString("b"), "2");
    prefs.reset();
}

}  // namespace
}  // namespace engine
