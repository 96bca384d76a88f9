#include "server/PostgresStore.h"

#include "server/StoreSchema.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

namespace plumcrest::server {

namespace {

// While one group waits for its durable commit, the next is gathered and sent on a connection of
// its own.
constexpr int kGroupsInFlight = 2;
// Any fixed number shared by every instance; it only names the migration lock.
constexpr std::string_view kMigrationLock = "SELECT pg_advisory_xact_lock(74012953)";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

[[noreturn]] void fail(pg_conn* connection, const PGresult* result)
{
    const std::string why = "PostgreSQL statement failed: " +
                            std::string(result ? PQresultErrorMessage(result) : PQerrorMessage(connection));
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // Class 08 is a lost connection, 57P0x a server shutting down or starting up.
    const std::string_view code = state ? state : "";
    if (PQstatus(connection) != CONNECTION_OK || code.starts_with("08") || code.starts_with("57P0")) {
        throw StoreUnavailable(why);
    }
    throw StoreError(why);
}

bool succeeded(const PGresult* result)
{
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::vector<const char*> valuesOf(const std::vector<std::string>& parameters)
{
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        values.push_back(parameter.c_str());
    }
    return values;
}

Result run(pg_conn* connection, std::string_view sql, const std::vector<std::string>& parameters = {})
{
    const auto values = valuesOf(parameters);
    Result result(PQexecParams(connection, std::string(sql).c_str(), static_cast<int>(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0),
                  &PQclear);
    if (!succeeded(result.get())) {
        fail(connection, result.get());
    }
    return result;
}

// One statement counts one install on one day, the usual group of a busy install: the two upserts
// read the updated install row, so an unknown install changes nothing and answers no row.
constexpr const char* kCountOneStatement = "count_conversions_of_one";
constexpr std::string_view kCountOne =
    "WITH total AS (UPDATE installs SET total_conversions = total_conversions + $4::bigint WHERE key_hash = $1"
    " RETURNING total_conversions),"
    " daily AS (INSERT INTO daily_conversions (key_hash, day, conversions) SELECT $1, $2, $4::bigint FROM total"
    " ON CONFLICT (key_hash, day) DO UPDATE SET conversions = daily_conversions.conversions + excluded.conversions"
    " RETURNING conversions),"
    " weekly AS (INSERT INTO weekly_conversions (key_hash, week, conversions) SELECT $1, $3, $4::bigint FROM total"
    " ON CONFLICT (key_hash, week) DO UPDATE SET conversions = weekly_conversions.conversions + excluded.conversions"
    " RETURNING conversions)"
    " SELECT total.total_conversions, daily.conversions, weekly.conversions FROM total, daily, weekly";

// And one counts a group of several: one row of the arrays per install and day, with how many
// conversions it had (a statement per install cost PostgreSQL more than the rest of the commit).
// The install rows are locked first, in key order, so groups of servers sharing a database never
// deadlock one another; the day and week rows of an install are only written while its row is
// locked. Answers one row per install (kind 0), day (1) and week (2) counted, with the counter
// after the group. Both are prepared once per connection: planned afresh for every group, they
// cost more than the rest of the commit.
constexpr const char* kCountStatement = "count_conversions";
constexpr std::string_view kCount =
    "WITH input AS MATERIALIZED ("
    "SELECT * FROM unnest($1::text[], $2::text[], $3::text[], $4::bigint[]) AS input (key_hash, day, week, n)),"
    " locked AS MATERIALIZED ("
    "SELECT key_hash FROM installs WHERE key_hash IN (SELECT key_hash FROM input) ORDER BY key_hash FOR UPDATE),"
    " total AS (UPDATE installs SET total_conversions = total_conversions + added.n"
    " FROM (SELECT key_hash, sum(n)::bigint AS n FROM input WHERE key_hash IN (SELECT key_hash FROM locked)"
    " GROUP BY key_hash) AS added"
    " WHERE installs.key_hash = added.key_hash RETURNING installs.key_hash, installs.total_conversions),"
    " daily AS (INSERT INTO daily_conversions (key_hash, day, conversions)"
    " SELECT input.key_hash, input.day, sum(input.n)::bigint FROM input JOIN total USING (key_hash)"
    " GROUP BY input.key_hash, input.day"
    " ON CONFLICT (key_hash, day) DO UPDATE SET conversions = daily_conversions.conversions + excluded.conversions"
    " RETURNING key_hash, day, conversions),"
    " weekly AS (INSERT INTO weekly_conversions (key_hash, week, conversions)"
    " SELECT input.key_hash, input.week, sum(input.n)::bigint FROM input JOIN total USING (key_hash)"
    " GROUP BY input.key_hash, input.week"
    " ON CONFLICT (key_hash, week) DO UPDATE SET conversions = weekly_conversions.conversions + excluded.conversions"
    " RETURNING key_hash, week, conversions)"
    " SELECT 0, key_hash, '', total_conversions FROM total"
    " UNION ALL SELECT 1, key_hash, day, conversions FROM daily"
    " UNION ALL SELECT 2, key_hash, week, conversions FROM weekly";

// A text[] or bigint[] parameter: every element quoted, so that no value can change the array's shape.
template <class Element>
std::string arrayOf(const std::vector<GroupCommit::ConversionDay>& days, Element element)
{
    std::string literal = "{";
    for (const auto& day : days) {
        if (literal.size() > 1) {
            literal += ',';
        }
        literal += '"';
        const std::string& value = element(day);
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                literal += '\\';
            }
            literal += c;
        }
        literal += '"';
    }
    return literal + '}';
}

// The counters after each day of the group, as they would have been had the days been counted one
// by one in their order, from the counters after all of them.
void assignCountsOfDays(const std::vector<GroupCommit::ConversionDay>& days, const PGresult* counted)
{
    using Period = std::pair<std::string, std::string>;
    std::map<std::string, std::int64_t, std::less<>> totals;
    std::map<Period, std::int64_t> daily;
    std::map<Period, std::int64_t> weekly;
    for (int row = 0; row < PQntuples(counted); ++row) {
        const std::string kind = PQgetvalue(counted, row, 0);
        std::string key = PQgetvalue(counted, row, 1);
        const std::int64_t value = std::stoll(PQgetvalue(counted, row, 3));
        if (kind == "0") {
            totals[std::move(key)] = value;
        } else {
            (kind == "1" ? daily : weekly)[Period(std::move(key), PQgetvalue(counted, row, 2))] = value;
        }
    }
    // Walked backwards, each counter loses what the later days of its install added.
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        const auto total = totals.find(*day->keyHash);
        if (total == totals.end()) {
            continue;
        }
        auto& today = daily[Period(*day->keyHash, *day->day)];
        auto& thisWeek = weekly[Period(*day->keyHash, *day->week)];
        GroupCommit::assignCounts(*day, ConversionCounts{today, thisWeek, total->second});
        const auto n = static_cast<std::int64_t>(day->writes.size());
        total->second -= n;
        today -= n;
        thisWeek -= n;
    }
}

struct Statement {
    std::string_view sql;  // NUL-terminated; or the name of a prepared statement
    std::vector<std::string> parameters;
    bool prepared = false;
};

// Sends every statement before reading any answer: one round trip for all of them. After a
// failing statement the server skips the rest; the failure is thrown once the answers are read.
std::vector<Result> runPipelined(pg_conn* connection, const std::vector<Statement>& statements)
{
    if (PQenterPipelineMode(connection) != 1) {
        fail(connection, nullptr);
    }
    bool sent = true;
    for (const auto& statement : statements) {
        const auto values = valuesOf(statement.parameters);
        const int count = static_cast<int>(values.size());
        sent = sent && (statement.prepared ? PQsendQueryPrepared(connection, statement.sql.data(), count, values.data(),
                                                                 nullptr, nullptr, 0)
                                           : PQsendQueryParams(connection, statement.sql.data(), count, nullptr,
                                                               values.data(), nullptr, nullptr, 0)) == 1;
    }
    sent = sent && PQpipelineSync(connection) == 1;
    std::vector<Result> results;
    Result failure(nullptr, &PQclear);
    bool failed = !sent;
    while (sent) {
        Result result(PQgetResult(connection), &PQclear);
        if (!result) {
            // Ends one statement's answers; a connection that broke sends nothing more.
            if (PQstatus(connection) != CONNECTION_OK) {
                failed = true;
                break;
            }
            continue;
        }
        const auto status = PQresultStatus(result.get());
        if (status == PGRES_PIPELINE_SYNC) {
            break;
        }
        if (status == PGRES_PIPELINE_ABORTED) {
            continue;
        }
        if (!succeeded(result.get())) {
            if (!failed) {
                failure = std::move(result);
            }
            failed = true;
            continue;
        }
        results.push_back(std::move(result));
    }
    PQexitPipelineMode(connection);
    // Once every statement has succeeded, the last a COMMIT, the work is done: a server shutting
    // down ends the session at the sync, and taking that for a failure would answer 503 for counts
    // that were committed.
    if (failed && results.size() < statements.size()) {
        fail(connection, failure.get());
    }
    return results;
}

std::int64_t integerAt(const Result& result, int row, int column)
{
    if (PQgetisnull(result.get(), row, column)) {
        return 0;
    }
    return std::stoll(PQgetvalue(result.get(), row, column));
}

class Transaction {
public:
    explicit Transaction(pg_conn* connection)
        : m_connection(connection)
    {
        run(m_connection, "BEGIN");
    }
    ~Transaction()
    {
        if (!m_done) {
            PQclear(PQexec(m_connection, "ROLLBACK"));
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        run(m_connection, "COMMIT");
        m_done = true;
    }

private:
    pg_conn* m_connection;
    bool m_done = false;
};

pg_conn* connect(const std::string& connectionString)
{
    pg_conn* connection = PQconnectdb(connectionString.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string why = connection ? PQerrorMessage(connection) : "out of memory";
        PQfinish(connection);
        throw StoreError("PostgreSQL connection failed: " + why);
    }
    // Notices ("relation already exists, skipping") are not the operator's concern.
    PQsetNoticeProcessor(connection, [](void*, const char*) {}, nullptr);
    return connection;
}

int currentVersion(pg_conn* connection)
{
    const auto result = run(connection, "SELECT MAX(version) FROM schema_version");
    return static_cast<int>(integerAt(result, 0, 0));
}

void migrate(pg_conn* connection)
{
    Transaction transaction(connection);
    run(connection, kMigrationLock);
    run(connection, kCreateVersionTable);
    const auto& migrations = storeMigrations();
    int version = currentVersion(connection);
    if (version > static_cast<int>(migrations.size())) {
        throw StoreError("The PostgreSQL store has schema version " + std::to_string(version) +
                         ", newer than this program knows.");
    }
    for (; version < static_cast<int>(migrations.size()); ++version) {
        for (const auto sql : migrations[static_cast<std::size_t>(version)]) {
            run(connection, sql);
        }
    }
    run(connection, "DELETE FROM schema_version");
    run(connection, "INSERT INTO schema_version (version) VALUES ($1::integer)", {std::to_string(version)});
    transaction.commit();
}

void prepareStatements(pg_conn* connection)
{
    for (const auto& [name, sql] : {std::pair(kCountOneStatement, kCountOne), std::pair(kCountStatement, kCount)}) {
        const Result result(PQprepare(connection, name, std::string(sql).c_str(), 4, nullptr), &PQclear);
        if (!succeeded(result.get())) {
            fail(connection, result.get());
        }
    }
}

// A connection whose server went away is reopened before use, so a database restart costs the
// requests in flight, not the rest of the process's life; its prepared statements went with it.
void ensureConnected(pg_conn* connection)
{
    if (PQstatus(connection) == CONNECTION_OK) {
        return;
    }
    PQreset(connection);
    if (PQstatus(connection) != CONNECTION_OK) {
        throw StoreUnavailable("PostgreSQL connection lost: " + std::string(PQerrorMessage(connection)));
    }
    prepareStatements(connection);
}

}  // namespace

PostgresStore::PostgresStore(std::string connectionString, int connections)
    : m_connectionString(std::move(connectionString))
    , m_group([this](const std::vector<GroupCommit::Write*>& group) { commitGroup(group); }, kGroupsInFlight)
{
    try {
        for (int i = 0; i < std::max(connections, 1); ++i) {
            m_all.push_back(connect(m_connectionString));
        }
        migrate(m_all.front());
        for (auto* connection : m_all) {
            prepareStatements(connection);
        }
    } catch (...) {
        for (auto* connection : m_all) {
            PQfinish(connection);
        }
        throw;
    }
    for (auto* idle : m_all) {
        m_pool.release(idle);
    }
}

PostgresStore::~PostgresStore()
{
    m_group.stop();
    for (auto* connection : m_all) {
        PQfinish(connection);
    }
}

void PostgresStore::submitInstall(InstallRecord install, Completion done)
{
    m_group.submitInstall(std::move(install), std::move(done));
}

void PostgresStore::submitConversion(std::string keyHash, std::string day, std::string week, Completion done)
{
    m_group.submitConversion(std::move(keyHash), std::move(day), std::move(week), std::move(done));
}

void PostgresStore::commitGroup(const std::vector<GroupCommit::Write*>& group)
{
    const HandlePool<pg_conn>::Lease lease(m_pool);
    pg_conn* connection = lease.get();
    ensureConnected(connection);
    const auto days = GroupCommit::conversionDays(group);
    std::vector<Statement> statements;
    statements.reserve(3);
    const bool withInstalls = std::any_of(group.begin(), group.end(), [](const auto* write) { return write->install; });
    if (!withInstalls) {
        statements.push_back({"BEGIN", {}});
    }
    if (days.size() == 1) {
        const auto& day = days.front();
        statements.push_back(
            {kCountOneStatement, {*day.keyHash, *day.day, *day.week, std::to_string(day.writes.size())}, true});
    } else if (!days.empty()) {
        statements.push_back({kCountStatement,
                              {arrayOf(days, [](const auto& day) -> const std::string& { return *day.keyHash; }),
                               arrayOf(days, [](const auto& day) -> const std::string& { return *day.day; }),
                               arrayOf(days, [](const auto& day) -> const std::string& { return *day.week; }),
                               arrayOf(days, [](const auto& day) { return std::to_string(day.writes.size()); })},
                              true});
    }
    statements.push_back({"COMMIT", {}});
    try {
        if (withInstalls) {
            // Rare: each install needs its own round trips to recover from a taken key hash.
            run(connection, "BEGIN");
            GroupCommit::insertInstalls(
                group, [connection](std::string_view sql) { run(connection, sql); },
                [connection](const InstallRecord& install) {
                    run(connection, "INSERT INTO installs (key_hash, browser, version, created_at) VALUES ($1, $2, $3, $4)",
                        {install.keyHash, install.browser, install.version, install.createdAt});
                });
        }
        const auto results = runPipelined(connection, statements);
        const auto& counted = results[withInstalls ? 0 : 1];
        if (days.size() == 1 && PQntuples(counted.get()) > 0) {
            GroupCommit::assignCounts(days.front(), ConversionCounts{integerAt(counted, 0, 1), integerAt(counted, 0, 2),
                                                                     integerAt(counted, 0, 0)});
        } else if (days.size() > 1) {
            assignCountsOfDays(days, counted.get());
        }
    } catch (...) {
        if (PQstatus(connection) == CONNECTION_OK && PQtransactionStatus(connection) != PQTRANS_IDLE) {
            PQclear(PQexec(connection, "ROLLBACK"));
        }
        throw;
    }
}

std::optional<ConversionCounts> PostgresStore::counts(const std::string& keyHash, const std::string& day,
                                                      const std::string& week)
{
    const HandlePool<pg_conn>::Lease lease(m_pool);
    ensureConnected(lease.get());
    const auto result = run(lease.get(),
                            "SELECT i.total_conversions,"
                            " (SELECT conversions FROM daily_conversions WHERE key_hash = $1 AND day = $2),"
                            " (SELECT conversions FROM weekly_conversions WHERE key_hash = $1 AND week = $3)"
                            " FROM installs i WHERE i.key_hash = $1",
                            {keyHash, day, week});
    if (PQntuples(result.get()) == 0) {
        return std::nullopt;
    }
    return ConversionCounts{integerAt(result, 0, 1), integerAt(result, 0, 2), integerAt(result, 0, 0)};
}

int PostgresStore::schemaVersion()
{
    const HandlePool<pg_conn>::Lease lease(m_pool);
    ensureConnected(lease.get());
    return currentVersion(lease.get());
}

}  // namespace plumcrest::server
