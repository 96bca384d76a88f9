#pragma once

#include "server/GroupCommit.h"
#include "server/HandlePool.h"
#include "server/Store.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plumcrest::server {

namespace sqlite {
class Statement;
}

// SQLite in WAL mode with a busy timeout; writes take the write lock up front (BEGIN IMMEDIATE)
// so concurrent writers queue instead of failing. Writes go through a GroupCommit on one writer
// connection with statements prepared once. A write lock that another process holds past the busy
// timeout, a full disk and a read-only or failing file system are reported as StoreUnavailable.
// Opening creates the file and migrates it.
class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::filesystem::path& file, int connections = 4);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void submitInstall(InstallRecord install, Completion done) override;
    void submitConversion(std::string keyHash, std::string day, std::string week, Completion done) override;
    std::optional<ConversionCounts> counts(const std::string& keyHash, const std::string& day,
                                           const std::string& week) override;
    int schemaVersion() override;

private:
    void commitGroup(const std::vector<GroupCommit::Write*>& group);
    std::optional<ConversionCounts> addConversions(const std::string& keyHash, const std::string& day,
                                                   const std::string& week, std::int64_t n);
    // Only the commit thread uses the writer connection and its kept statements.
    sqlite::Statement writerStatement(std::string_view sql);
    void runOnWriter(std::string_view sql);

    HandlePool<sqlite3> m_pool;
    std::vector<sqlite3*> m_all;
    sqlite3* m_writer = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_writerStatements;
    GroupCommit m_group;
};

}  // namespace plumcrest::server
