#pragma once
// Preferences kept in one SQLite file. Every change is committed before its setter returns, so
// it survives the process being killed; reads are served from a copy loaded when the file opens.

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs final : public Prefs {
public:
    // Opens or creates the store, creating parent folders. A file proven damaged (it opens and
    // reads but fails the integrity check, or holds a table of another shape) is moved aside (never
    // overwritten) and a fresh store is opened in its place. A store that reads but cannot be written (a
    // read-only file or folder, a full disk) opens read-only. Returns nullptr, after logging why and leaving
    // any file as it is, when no store can be read at that path.
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& file);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // Changes of a read-only store stay in memory until it closes.
    bool ReadOnly() const { return !readOnlyReason_.empty(); }
    // Why the store is read-only ("the file is read-only", a disk error), empty when it is not.
    const std::string& ReadOnlyReason() const { return readOnlyReason_; }

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string defaultValue = "") const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}
    std::vector<PrefEntry> Entries() const override;
    // One transaction: a crash before the outermost EndBatch stores none of the batch's changes.
    void BeginBatch() override;
    void EndBatch() override;

private:
    enum class Outcome { Ok, ReadOnly, Damaged, Unavailable };
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    explicit SqlitePrefs(std::filesystem::path file);

    // Opens read-only with the given reason when there is one.
    Outcome Connect(std::string& error, std::string_view readOnlyReason = {});
    void Disconnect();
    // These three return an SQLite result code.
    int OpenDatabase(const std::string& name, int flags);
    int Prepare();
    int Load();
    // Whether a change goes to the file (false after logging why when its batch already failed).
    bool Writes(std::string_view what, std::string_view key);
    void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    // Logs a failed write, unless one of the same kind (an SQLite result code, or kBrokenBatch) was
    // logged since the last write that got through.
    void Failed(int kind, const std::string& message);
    static constexpr int kBrokenBatch = -1;

    std::filesystem::path file_;
    std::string readOnlyReason_;
    int batchDepth_ = 0;
    bool batchOpen_ = false;  // the outermost batch's transaction is running
    std::set<int> failuresSaid_;
    MemoryPrefs mirror_;
    // Declared before the statements so that they are finalized before the database closes.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    StatementPtr upsert_;
    StatementPtr delete_;
    StatementPtr deleteAll_;
};

}  // namespace engine
