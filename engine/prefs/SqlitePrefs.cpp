#include "engine/prefs/SqlitePrefs.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <unistd.h>

#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Values of the type column; stored in files, so never renumber.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

// Files SQLite may keep beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// Whether the file exists with something in it.
bool Holds(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return !ec && size > 0;
}

// Only a file that opened and read but does not hold a sound database is proven damaged. Every
// other failure (busy, full, out of memory, an I/O error, a file that cannot be opened or written)
// says nothing about what the file holds.
bool IsDamaged(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Whether changes may be made at the path. The mode bits are asked as well as the system, so a file
// marked read-only stays untouched even for a user the system would let write it.
bool Writable(const fs::path& path) {
    if (::access(path.c_str(), W_OK) != 0) return false;
    std::error_code ec;
    const fs::perms mode = fs::status(path, ec).permissions();
    constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return !ec && (mode & kAnyWrite) != fs::perms::none;
}

// Why the store must be opened read-only, or "" when it may be written.
std::string WhyReadOnly(const fs::path& file) {
    if (Exists(file) && !Writable(file)) return "the file is read-only";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!Writable(folder)) return "its folder is read-only";
    return {};
}

// A URI that opens the file as one that nothing changes while it is open.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

std::string Describe(sqlite3* db, int rc) {
    return db ? fmt::format("{} (code {})", sqlite3_errmsg(db), rc)
              : fmt::format("{} (code {})", sqlite3_errstr(rc), rc);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, which an empty key or text must not become.
    sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Runs one statement and reads the first column of its first row ("" when there is none).
int QueryFirst(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(raw);
    out = rc == SQLITE_ROW ? ColumnText(raw, 0) : std::string();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Copies one stored row into the mirror; false when it holds something this store never writes.
bool LoadRow(sqlite3_stmt* row, MemoryPrefs& mirror) {
    const std::string key = ColumnText(row, 0);
    const int stored = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int(row, 1)) {
        case kIntType: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (stored != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max())
                return false;
            mirror.SetInt(key, static_cast<int>(v));
            return true;
        }
        case kFloatType:
            // SQLite stores a bound NaN as NULL.
            if (stored == SQLITE_NULL)
                mirror.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
            else if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)
                mirror.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
            else
                return false;
            return true;
        case kStringType:
            if (stored != SQLITE_TEXT) return false;
            mirror.SetString(key, ColumnText(row, 2));
            return true;
        default:
            return false;
    }
}

// Renames the file and its companions to a timestamped name beside it that nothing uses yet.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    const fs::path base = WithSuffix(file, ".corrupt-" + stamp);
    fs::path aside = base;
    auto taken = [](const fs::path& candidate) {
        if (Exists(candidate)) return true;
        for (const char* suffix : kCompanionSuffixes)
            if (Exists(WithSuffix(candidate, suffix))) return true;
        return false;
    };
    for (int counter = 2; taken(aside); ++counter) aside = WithSuffix(base, fmt::format("-{}", counter));

    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = fmt::format("could not rename it to {}: {}", aside.string(), ec.message());
        return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!Exists(companion)) continue;
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) {
            error = fmt::format("moved it to {} but could not move {}: {}", aside.string(),
                                companion.string(), ec.message());
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace

void SqlitePrefs::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqlitePrefs::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefs::SqlitePrefs(fs::path file) : file_(std::move(file)) {}
SqlitePrefs::~SqlitePrefs() = default;

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Format(LogLevel::Error, "prefs: cannot create the folder of {}: {}", file.string(),
                    ec.message());
        return nullptr;
    }

    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(file));
    std::string error;
    Outcome outcome = prefs->Connect(error);
    if (outcome == Outcome::Damaged && Exists(file)) {
        std::string moveError;
        const std::optional<fs::path> aside = MoveAside(file, moveError);
        if (!aside) {
            Log::Format(LogLevel::Error, "prefs: {} is unreadable ({}) and {}; not touching it",
                        file.string(), error, moveError);
            return nullptr;
        }
        Log::Format(LogLevel::Error, "prefs: {} is unreadable ({}); kept it as {} and started a fresh store",
                    file.string(), error, aside->string());
        outcome = prefs->Connect(error);
        if (outcome == Outcome::Damaged || outcome == Outcome::Unavailable) {
            Log::Format(LogLevel::Error, "prefs: cannot create a fresh store at {}: {}", file.string(),
                        error);
            return nullptr;
        }
    }
    if (outcome == Outcome::Unavailable && Exists(file) && !Holds(WithSuffix(file, "-wal"))) {
        // A full disk fails even reading in the usual way (the log's shared memory cannot grow);
        // the file alone can still be read, so the player's progress shows.
        std::string readError;
        if (prefs->Connect(readError, error) == Outcome::ReadOnly) outcome = Outcome::ReadOnly;
    }
    switch (outcome) {
        case Outcome::Ok:
            return prefs;
        case Outcome::ReadOnly:
            Log::Format(LogLevel::Error,
                        "prefs: {} cannot be written ({}); progress is read from it but cannot be saved "
                        "this session",
                        file.string(), prefs->readOnlyReason_);
            return prefs;
        default:
            Log::Format(LogLevel::Error, "prefs: cannot open {}: {}; the file is left as it is",
                        file.string(), error);
            return nullptr;
    }
}

void SqlitePrefs::Disconnect() {
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    db_.reset();
}

int SqlitePrefs::OpenDatabase(const std::string& name, int flags) {
    Disconnect();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    db_.reset(raw);  // a handle comes back even when opening fails, and must be closed
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db_.get(), 2000);
    // Until the file is known to be good, closing must not checkpoint anything into it: a file moved
    // aside keeps the bytes it had.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    return SQLITE_OK;
}

SqlitePrefs::Outcome SqlitePrefs::Connect(std::string& error, std::string_view readOnlyReason) {
    mirror_.DeleteAll();
    readOnlyReason_ = readOnlyReason.empty() ? WhyReadOnly(file_) : std::string(readOnlyReason);

    auto fail = [&](int rc, std::string message = {}) {
        error = message.empty() ? Describe(db_.get(), rc) : std::move(message);
        Disconnect();
        mirror_.DeleteAll();
        return IsDamaged(rc) ? Outcome::Damaged : Outcome::Unavailable;
    };

    // Our own statements fail to compile only on a table of another shape: not a store of ours.
    auto failShape = [&](int rc) {
        if (rc != SQLITE_ERROR) return fail(rc);
        fail(rc);
        error = "it holds a prefs table of another shape: " + error;
        return Outcome::Damaged;
    };

    int rc = SQLITE_OK;
    if (readOnlyReason_.empty()) {
        rc = OpenDatabase(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (rc == SQLITE_OK && sqlite3_db_readonly(db_.get(), "main") == 1)
            readOnlyReason_ = "the file is read-only";
    } else if (Holds(WithSuffix(file_, "-wal"))) {
        rc = OpenDatabase(file_.string(), SQLITE_OPEN_READONLY);
    } else {
        // Nothing waits in the write-ahead log, so the file alone holds all there is to read; opened
        // as unchanging, SQLite creates nothing beside it (which a read-only folder would refuse).
        rc = OpenDatabase(ImmutableUri(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    if (rc != SQLITE_OK) return fail(rc);

    // Everything up to the journal-mode switch only reads, for the reason in OpenDatabase.
    std::string answer;
    rc = QueryFirst(db_.get(), "PRAGMA quick_check", answer);
    if (rc != SQLITE_OK) return fail(rc);
    if (answer != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + answer);

    if ((rc = QueryFirst(db_.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                         answer)) != SQLITE_OK)
        return fail(rc);
    const bool tableExists = !answer.empty();
    if (tableExists) {
        // Preparing the writes checks the table's shape, so it comes before anything is written.
        if (readOnlyReason_.empty() && (rc = Prepare()) != SQLITE_OK) return failShape(rc);
        if ((rc = Load()) != SQLITE_OK) return failShape(rc);
    }
    if (!readOnlyReason_.empty()) {
        Disconnect();
        return Outcome::ReadOnly;
    }

    // A store that read well but cannot take writes (a full disk, an I/O error) keeps what it read
    // and plays on in memory; the file is left as it is.
    auto cannotWrite = [&](int failed) {
        if (IsDamaged(failed) || failed == SQLITE_ERROR) return failShape(failed);
        readOnlyReason_ = Describe(db_.get(), failed);
        Disconnect();
        return Outcome::ReadOnly;
    };
    if ((rc = QueryFirst(db_.get(), "PRAGMA journal_mode = WAL", answer)) != SQLITE_OK)
        return cannotWrite(rc);
    if (answer != "wal")
        Log::Format(LogLevel::Warning, "prefs: {} cannot use write-ahead logging; writes will be slower",
                    file_.string());
    // WAL keeps NORMAL durable across a process crash, and FULL (the platform default) costs a sync
    // on every commit.
    if ((rc = sqlite3_exec(db_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return cannotWrite(rc);
    if ((rc = sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return cannotWrite(rc);
    if (!tableExists && (rc = Prepare()) != SQLITE_OK) return cannotWrite(rc);

    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    return Outcome::Ok;
}

int SqlitePrefs::Prepare() {
    auto prepare = [&](const char* sql, StatementPtr& out) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return rc;
    };
    int rc = prepare(kUpsert, upsert_);
    if (rc == SQLITE_OK) rc = prepare(kDelete, delete_);
    if (rc == SQLITE_OK) rc = prepare(kDeleteAll, deleteAll_);
    return rc;
}

int SqlitePrefs::Load() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), kSelectAll, -1, &raw, nullptr);
    StatementPtr select(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (!LoadRow(select.get(), mirror_))
            Log::Format(LogLevel::Warning, "prefs: skipping key '{}' in {}: its stored value is not valid",
                        ColumnText(select.get(), 0), file_.string());
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePrefs::Failed(int kind, const std::string& message) {
    // A failing disk fails every write: one line per kind of failure says it until one gets through.
    if (!failuresSaid_.insert(kind).second) return;
    Log::Format(LogLevel::Error,
                "{} (said once until a write gets through; changes are kept for this session)", message);
}

bool SqlitePrefs::Writes(std::string_view what, std::string_view key) {
    if (!db_) return false;
    if (batchDepth_ > 0 && !batchOpen_) {
        // The batch's transaction is gone (it could not begin, or SQLite rolled it back after an
        // earlier failure): writing this change alone would store half of the batch.
        Failed(kBrokenBatch,
               fmt::format("prefs: could not {} '{}' in {}: an earlier change of its batch failed", what, key,
                           file_.string()));
        return false;
    }
    return true;
}

void SqlitePrefs::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        Failed(rc, fmt::format("prefs: could not {} '{}' in {}: {}", what, key, file_.string(),
                               Describe(db_.get(), rc)));
    else if (batchDepth_ == 0)
        failuresSaid_.clear();  // committed on its own: the disk takes writes again
    sqlite3_reset(statement);
    if (batchOpen_ && sqlite3_get_autocommit(db_.get())) batchOpen_ = false;
}

void SqlitePrefs::BeginBatch() {
    if (batchDepth_++ > 0 || !db_) return;
    const int rc = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    batchOpen_ = rc == SQLITE_OK;
    if (!batchOpen_)
        Failed(rc, fmt::format("prefs: could not start a batch of changes in {}: {}", file_.string(),
                               Describe(db_.get(), rc)));
}

void SqlitePrefs::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchOpen_) return;
    batchOpen_ = false;
    const int rc = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        failuresSaid_.clear();
        return;
    }
    Failed(rc, fmt::format("prefs: could not save a batch of changes in {}: {}", file_.string(),
                           Describe(db_.get(), rc)));
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlitePrefs::HasKey(std::string_view key) const {
    return mirror_.HasKey(key);
}
int SqlitePrefs::GetInt(std::string_view key, int defaultValue) const {
    return mirror_.GetInt(key, defaultValue);
}
float SqlitePrefs::GetFloat(std::string_view key, float defaultValue) const {
    return mirror_.GetFloat(key, defaultValue);
}
std::string SqlitePrefs::GetString(std::string_view key, std::string defaultValue) const {
    return mirror_.GetString(key, std::move(defaultValue));
}
std::vector<PrefEntry> SqlitePrefs::Entries() const {
    return mirror_.Entries();
}

// A failed write is logged and the value is still kept for this session, so the game behaves the
// same until it quits. A read-only store keeps every change in memory only.
void SqlitePrefs::SetInt(std::string_view key, int value) {
    if (Writes("save", key)) {
        BindText(upsert_.get(), 1, key);
        sqlite3_bind_int(upsert_.get(), 2, kIntType);
        sqlite3_bind_int(upsert_.get(), 3, value);
        Run(upsert_.get(), "save", key);
    }
    mirror_.SetInt(key, value);
}

void SqlitePrefs::SetFloat(std::string_view key, float value) {
    if (Writes("save", key)) {
        BindText(upsert_.get(), 1, key);
        sqlite3_bind_int(upsert_.get(), 2, kFloatType);
        sqlite3_bind_double(upsert_.get(), 3, value);
        Run(upsert_.get(), "save", key);
    }
    mirror_.SetFloat(key, value);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    if (Writes("save", key)) {
        BindText(upsert_.get(), 1, key);
        sqlite3_bind_int(upsert_.get(), 2, kStringType);
        BindText(upsert_.get(), 3, value);
        Run(upsert_.get(), "save", key);
    }
    mirror_.SetString(key, value);
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    if (Writes("delete", key)) {
        BindText(delete_.get(), 1, key);
        Run(delete_.get(), "delete", key);
    }
    mirror_.DeleteKey(key);
}

void SqlitePrefs::DeleteAll() {
    if (Writes("delete", "all keys")) Run(deleteAll_.get(), "delete", "all keys");
    mirror_.DeleteAll();
}

}  // namespace engine
