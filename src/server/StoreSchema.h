#pragma once

#include <string_view>
#include <vector>

namespace plumcrest::server {

// The schema both stores share, as ordered migrations: migration N (1-based) takes a store from
// version N-1 to N. Each statement is plain SQL that SQLite and PostgreSQL read alike. Append new
// migrations; never edit one that has shipped.
const std::vector<std::vector<std::string_view>>& storeMigrations();

inline constexpr std::string_view kCreateVersionTable =
    "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";

}  // namespace plumcrest::server
