#include "server/StoreSchema.h"

namespace plumcrest::server {

const std::vector<std::vector<std::string_view>>& storeMigrations()
{
    static const std::vector<std::vector<std::string_view>> migrations = {
        {
            "CREATE TABLE installs ("
            " key_hash TEXT PRIMARY KEY,"
            " browser TEXT NOT NULL,"
            " version TEXT NOT NULL,"
            " created_at TEXT NOT NULL,"
            " total_conversions BIGINT NOT NULL DEFAULT 0)",
            "CREATE TABLE daily_conversions ("
            " key_hash TEXT NOT NULL REFERENCES installs (key_hash),"
            " day TEXT NOT NULL,"
            " conversions BIGINT NOT NULL,"
            " PRIMARY KEY (key_hash, day))",
            "CREATE TABLE weekly_conversions ("
            " key_hash TEXT NOT NULL REFERENCES installs (key_hash),"
            " week TEXT NOT NULL,"
            " conversions BIGINT NOT NULL,"
            " PRIMARY KEY (key_hash, week))",
        },
    };
    return migrations;
}

}  // namespace plumcrest::server
