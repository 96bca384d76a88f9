#include "server/SqliteStore.h"

#include "server/StoreSchema.h"

#include <sqlite3.h>

#include <chrono>
#include <exception>
#include <string_view>
#include <thread>
#include <utility>

namespace plumcrest::server {

namespace {

// Writers of this process never wait on each other (they are grouped); this only covers another
// process holding the write lock. Well under the request deadline, so the client is told 503.
constexpr int kBusyTimeoutMs = 2000;

[[noreturn]] void fail(sqlite3* db, std::string_view what)
{
    const std::string why = "SQLite " + std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_NOMEM;
    // Another process holding the lock, a full disk, a file system gone read-only or failing:
    // the write was rolled back, and the same request succeeds once the cause is gone.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL || code == SQLITE_READONLY ||
        code == SQLITE_IOERR) {
        throw StoreUnavailable(why);
    }
    throw StoreError(why);
}

void exec(sqlite3* db, std::string_view sql)
{
    if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(db, "statement failed");
    }
}

// Switching a fresh file to WAL answers SQLITE_BUSY at once, without asking the busy handler,
// while another connection opens it: several first uses at once would fail. So the switch
// waits by itself, as long as the busy timeout would.
void switchToWal(sqlite3* db)
{
    constexpr auto kPause = std::chrono::milliseconds(5);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    while (sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if ((sqlite3_errcode(db) & 0xFF) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) {
            fail(db, "statement failed");
        }
        std::this_thread::sleep_for(kPause);
    }
}

}  // namespace

namespace sqlite {

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql)
        : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
            fail(db, "prepare");
        }
    }
    // Uses a statement prepared once and kept: reset for its next use instead of finalized.
    Statement(sqlite3* db, sqlite3_stmt* kept)
        : m_db(db)
        , m_stmt(kept)
        , m_kept(true)
    {
    }
    ~Statement()
    {
        if (m_kept) {
            sqlite3_reset(m_stmt);
            sqlite3_clear_bindings(m_stmt);
        } else {
            sqlite3_finalize(m_stmt);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const std::string& value)
    {
        if (sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
            fail(m_db, "bind");
        }
        return *this;
    }

    Statement& bind(int index, std::int64_t value)
    {
        if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK) {
            fail(m_db, "bind");
        }
        return *this;
    }

    // True when a row is ready, false when the statement has finished.
    bool step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc == SQLITE_DONE) {
            return false;
        }
        fail(m_db, "step");
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_kept = false;
};

}  // namespace sqlite

namespace {

using sqlite::Statement;

// Rolls back unless committed, so an exception never leaves a transaction open on a pooled handle.
class Transaction {
public:
    explicit Transaction(sqlite3* db)
        : m_db(db)
    {
        exec(m_db, "BEGIN IMMEDIATE");
    }
    ~Transaction()
    {
        if (!m_done) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        exec(m_db, "COMMIT");
        m_done = true;
    }

private:
    sqlite3* m_db;
    bool m_done = false;
};

sqlite3* open(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StoreError("SQLite cannot open " + file.string() + ": " + why);
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    try {
        switchToWal(db);
        exec(db, "PRAGMA synchronous=NORMAL");
        exec(db, "PRAGMA foreign_keys=ON");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

int currentVersion(sqlite3* db)
{
    Statement select(db, "SELECT MAX(version) FROM schema_version");
    select.step();
    return select.isNull(0) ? 0 : static_cast<int>(select.integer(0));
}

void migrate(sqlite3* db)
{
    Transaction transaction(db);
    exec(db, kCreateVersionTable);
    const auto& migrations = storeMigrations();
    int version = currentVersion(db);
    if (version > static_cast<int>(migrations.size())) {
        throw StoreError("The SQLite store has schema version " + std::to_string(version) +
                         ", newer than this program knows.");
    }
    for (; version < static_cast<int>(migrations.size()); ++version) {
        for (const auto sql : migrations[static_cast<std::size_t>(version)]) {
            exec(db, sql);
        }
    }
    exec(db, "DELETE FROM schema_version");
    exec(db, "INSERT INTO schema_version (version) VALUES (" + std::to_string(version) + ")");
    transaction.commit();
}

std::optional<ConversionCounts> readCounts(sqlite3* db, const std::string& keyHash, const std::string& day,
                                           const std::string& week)
{
    Statement select(db,
                     "SELECT i.total_conversions,"
                     " (SELECT conversions FROM daily_conversions WHERE key_hash = ?1 AND day = ?2),"
                     " (SELECT conversions FROM weekly_conversions WHERE key_hash = ?1 AND week = ?3)"
                     " FROM installs i WHERE i.key_hash = ?1");
    select.bind(1, keyHash).bind(2, day).bind(3, week);
    if (!select.step()) {
        return std::nullopt;
    }
    return ConversionCounts{select.integer(1), select.integer(2), select.integer(0)};
}

}  // namespace

namespace {

// SQLite counts every allocation for its memory statistics under one process-wide mutex, which
// the commit thread and the readers would take for each row; nothing here reads the statistics.
// Only takes effect before SQLite's first use in the process.
void configureSqliteOnce()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    static_cast<void>(configured);
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, int connections)
    : m_group([this](const std::vector<GroupCommit::Write*>& group) { commitGroup(group); })
{
    configureSqliteOnce();
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    try {
        for (int i = 0; i < std::max(connections, 1); ++i) {
            m_all.push_back(open(file));
            if (i == 0) {
                migrate(m_all.front());
            }
        }
        for (auto* idle : m_all) {
            m_pool.release(idle);
        }
        m_writer = open(file);
        m_all.push_back(m_writer);
    } catch (...) {
        for (auto* db : m_all) {
            sqlite3_close(db);
        }
        throw;
    }
}

SqliteStore::~SqliteStore()
{
    m_group.stop();
    for (const auto& [sql, statement] : m_writerStatements) {
        sqlite3_finalize(statement);
    }
    for (auto* db : m_all) {
        sqlite3_close(db);
    }
}

sqlite::Statement SqliteStore::writerStatement(std::string_view sql)
{
    auto found = m_writerStatements.find(sql);
    if (found == m_writerStatements.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_writer, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK) {
            fail(m_writer, "prepare");
        }
        found = m_writerStatements.emplace(sql, statement).first;
    }
    return Statement(m_writer, found->second);
}

void SqliteStore::runOnWriter(std::string_view sql)
{
    writerStatement(sql).step();
}

void SqliteStore::commitGroup(const std::vector<GroupCommit::Write*>& group)
{
    runOnWriter("BEGIN IMMEDIATE");
    try {
        GroupCommit::insertInstalls(
            group, [this](std::string_view sql) { runOnWriter(sql); },
            [this](const InstallRecord& install) {
                auto insert = writerStatement(
                    "INSERT INTO installs (key_hash, browser, version, created_at) VALUES (?1, ?2, ?3, ?4)");
                insert.bind(1, install.keyHash).bind(2, install.browser).bind(3, install.version).bind(4, install.createdAt);
                insert.step();
            });
        GroupCommit::countConversions(group, [this](const std::string& keyHash, const std::string& day,
                                                    const std::string& week, std::int64_t n) {
            return addConversions(keyHash, day, week, n);
        });
        runOnWriter("COMMIT");
    } catch (...) {
        sqlite3_exec(m_writer, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<ConversionCounts> SqliteStore::addConversions(const std::string& keyHash, const std::string& day,
                                                            const std::string& week, std::int64_t n)
{
    ConversionCounts counts;
    {
        auto total = writerStatement("UPDATE installs SET total_conversions = total_conversions + ?2 WHERE key_hash = ?1"
                                     " RETURNING total_conversions");
        if (!total.bind(1, keyHash).bind(2, n).step()) {
            return std::nullopt;
        }
        counts.total = total.integer(0);
        while (total.step()) {
        }
    }
    {
        auto daily = writerStatement("INSERT INTO daily_conversions (key_hash, day, conversions) VALUES (?1, ?2, ?3)"
                                     " ON CONFLICT (key_hash, day) DO UPDATE SET conversions = conversions + excluded.conversions"
                                     " RETURNING conversions");
        daily.bind(1, keyHash).bind(2, day).bind(3, n).step();
        counts.day = daily.integer(0);
        while (daily.step()) {
        }
    }
    {
        auto weekly = writerStatement("INSERT INTO weekly_conversions (key_hash, week, conversions) VALUES (?1, ?2, ?3)"
                                      " ON CONFLICT (key_hash, week) DO UPDATE SET conversions = conversions + excluded.conversions"
                                      " RETURNING conversions");
        weekly.bind(1, keyHash).bind(2, week).bind(3, n).step();
        counts.week = weekly.integer(0);
        while (weekly.step()) {
        }
    }
    return counts;
}

void SqliteStore::submitInstall(InstallRecord install, Completion done)
{
    m_group.submitInstall(std::move(install), std::move(done));
}

void SqliteStore::submitConversion(std::string keyHash, std::string day, std::string week, Completion done)
{
    m_group.submitConversion(std::move(keyHash), std::move(day), std::move(week), std::move(done));
}

std::optional<ConversionCounts> SqliteStore::counts(const std::string& keyHash, const std::string& day,
                                                    const std::string& week)
{
    const HandlePool<sqlite3>::Lease lease(m_pool);
    return readCounts(lease.get(), keyHash, day, week);
}

int SqliteStore::schemaVersion()
{
    const HandlePool<sqlite3>::Lease lease(m_pool);
    return currentVersion(lease.get());
}

}  // namespace plumcrest::server
