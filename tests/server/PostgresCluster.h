#pragma once

#include "support/TempDir.h"

#include <string>

namespace plumcrest::testing {

// A throwaway PostgreSQL cluster on a free loopback port, started by the constructor and stopped,
// with its files removed, by the destructor. initdb and pg_ctl refuse to run as root, so as root
// they run as the postgres user. Throws std::runtime_error when the server cannot be started.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    std::string connectionString() const;

    // Stops the server (fast shutdown: sessions are ended) and starts it again on the same port
    // and data, as an operator's restart would.
    void stop();
    void start();

private:
    std::string run(const std::string& command) const;
    std::string pgCtl() const;

    TempDir m_dir;
    int m_port = 0;
    bool m_started = false;
};

// A TCP port on 127.0.0.1 that was free a moment ago.
int freeLoopbackPort();

}  // namespace plumcrest::testing
