// A write the store has returned from must survive the process being killed at any moment, and a
// batch killed before its end must leave nothing of itself.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Forks a child that writes to a SQLite store and dies by SIGKILL, then opens the same file in the
// parent and compares. In the first test the child sends each index through a pipe once its writes
// have returned, and the parent rebuilds the expected key and text from that index alone. In the
// second the child kills itself inside an open batch. The parent opens the store only after
// waitpid, when the child no longer holds the file.
std::string Key(std::uint32_t i) {
    return "found/" + std::to_string(i);
}
// Value(27) is "27" followed by ninety times 'b', since 27 % 26 is 1.
std::string Value(std::uint32_t i) {
    return std::to_string(i) + std::string(90, static_cast<char>('a' + i % 26));
}

// Writes keys forever, reporting each one after SetString has returned. Never returns.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    Log::SilenceStandardError(true);
    auto prefs = SqlitePrefs::Open(file);
    // _exit leaves the forked copy without running the test program's exit handlers. A normal exit
    // with any code fails the parent's WIFSIGNALED check.
    if (!prefs) _exit(2);
    for (std::uint32_t i = 0; i < 10'000'000; ++i) {
        prefs->SetString(Key(i), Value(i));
        prefs->SetInt("progress", static_cast<int>(i));
        // Four bytes are below PIPE_BUF, so the pipe takes a report whole and a kill cannot leave
        // half of one.
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
    }
    _exit(0);
}

// Reads one report; false at end of stream.
bool ReadReport(int fd, std::uint32_t& value) {
    auto* bytes = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    // read may return fewer bytes than asked or be interrupted by a signal, so it goes on until
    // the whole number is in.
    while (got < sizeof value) {
        const ssize_t n = read(fd, bytes + got, sizeof value - got);
        if (n == 0) return false;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(SqlitePrefsCrashTest, EveryReportedWriteSurvivesSigkill) {
    test::TempFolder dir;
    const auto file = dir.Path() / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1]);
    }
    // The parent must close its own write end, or the later draining loop would never see the end
    // of the stream.
    close(fds[1]);

    std::vector<std::uint32_t> reported;
    std::uint32_t value = 0;
    while (reported.size() < 500 && ReadReport(fds[0], value)) reported.push_back(value);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Reports still in the pipe were also written before the kill.
    while (ReadReport(fds[0], value)) reported.push_back(value);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended on its own, status " << status;
    ASSERT_GE(reported.size(), 500u);

    auto prefs = SqlitePrefs::Open(file);
    ASSERT_NE(prefs, nullptr);
    // Every loss is counted, but only the first five are printed.
    std::size_t missing = 0;
    for (std::uint32_t i : reported)
        if (prefs->GetString(Key(i), "<missing>") != Value(i) && ++missing <= 5)
            ADD_FAILURE() << "key " << Key(i) << " was reported written but reads "
                          << prefs->GetString(Key(i), "<missing>");
    EXPECT_EQ(missing, 0u);
    // The kill may fall after progress was stored and before its report, so the stored value may
    // be ahead of the last report but not behind it.
    EXPECT_GE(prefs->GetInt("progress", -1), static_cast<int>(reported.back()));
}

TEST(SqlitePrefsCrashTest, BatchKilledBeforeItsEndStoresNoneOfItsChanges) {
    test::TempFolder dir;
    const auto file = dir.Path() / "prefs.db";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SilenceStandardError(true);
        auto prefs = SqlitePrefs::Open(file);
        if (!prefs) _exit(2);
        prefs->SetString("ProggressionSaves", "level 3");
        prefs->SetString("FindedSaves", "7 of 8");
        prefs->BeginBatch();
        prefs->SetString("ProggressionSaves", "level 4");
        prefs->BeginBatch();  // a nested batch ends without writing
        prefs->SetString("LifeSaves", "full");
        prefs->EndBatch();
        prefs->SetString("FindedSaves", "none");
        // The inner EndBatch has only closed the nested batch; the outer one is still open when
        // the process dies.
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    auto prefs = SqlitePrefs::Open(file);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetString("ProggressionSaves"), "level 3");
    EXPECT_EQ(prefs->GetString("FindedSaves"), "7 of 8");
    EXPECT_FALSE(prefs->HasKey("LifeSaves"));
}

}  // namespace
}  // namespace engine
