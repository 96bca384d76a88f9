#pragma once

#include "server/Store.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

struct sqlite3;

namespace plumcrest::server {

// SQLite in WAL mode with a busy timeout; writes take the write lock up front (BEGIN IMMEDIATE)
// so concurrent writers queue instead of failing. Writes that arrive while one is committing are
// grouped into the next transaction: one commit serves many requests, each still answered only
// after its own change is committed. A write lock that another process holds past the busy
// timeout is reported as StoreUnavailable. Opening creates the file and migrates it.
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file, int connections = 4);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void recordInstall(const InstallRecord& install) override;
    std::optional<ConversionCounts> recordConversion(const std::string& keyHash, const std::string& day,
                                                     const std::string& week) override;
    std::optional<ConversionCounts> counts(const std::string& keyHash, const std::string& day,
                                           const std::string& week) override;
    int schemaVersion() override;

private:
    class Lease;
    struct PendingWrite;
    sqlite3* acquire();
    void release(sqlite3* db);
    // Runs `write` inside a grouped transaction and returns once that transaction has committed;
    // rethrows what `write` threw, or the transaction's own failure.
    void writeGrouped(const std::function<void(sqlite3*)>& write);
    void commitGroup(const std::vector<PendingWrite*>& group);

    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<sqlite3*> m_idle;
    std::vector<sqlite3*> m_all;
    std::mutex m_groupMutex;
    std::condition_variable m_groupCommitted;
    std::vector<PendingWrite*> m_waiting;
    bool m_committing = false;
};

}  // namespace plumcrest::server
