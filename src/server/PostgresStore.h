#pragma once

#include "server/GroupCommit.h"
#include "server/HandlePool.h"
#include "server/Store.h"

#include <string>
#include <vector>

struct pg_conn;

namespace plumcrest::server {

// PostgreSQL through libpq: a small pool of connections, parameterized statements only. Several
// server instances may share one database; migrations take an advisory lock so only one runs them.
class PostgresStore final : public Store {
public:
    explicit PostgresStore(std::string connectionString, int connections = 4);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

    void submitInstall(InstallRecord install, Completion done) override;
    void submitConversion(std::string keyHash, std::string day, std::string week, Completion done) override;
    std::optional<ConversionCounts> counts(const std::string& keyHash, const std::string& day,
                                           const std::string& week) override;
    int schemaVersion() override;

private:
    void commitGroup(const std::vector<GroupCommit::Write*>& group);

    std::string m_connectionString;
    HandlePool<pg_conn> m_pool;
    std::vector<pg_conn*> m_all;
    // Installs and conversions are written in groups, one transaction and one WAL flush for many,
    // two groups in flight.
    GroupCommit m_group;
};

}  // namespace plumcrest::server
