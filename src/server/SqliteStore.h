#pragma once

#include "server/Store.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <vector>

struct sqlite3;

namespace plumcrest::server {

// SQLite in WAL mode with a busy timeout; writes take the write lock up front (BEGIN IMMEDIATE)
// so concurrent writers queue instead of failing. Opening creates the file and migrates it.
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
    sqlite3* acquire();
    void release(sqlite3* db);

    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<sqlite3*> m_idle;
    std::vector<sqlite3*> m_all;
};

}  // namespace plumcrest::server
