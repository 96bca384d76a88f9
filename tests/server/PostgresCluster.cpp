#include "server/PostgresCluster.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace plumcrest::testing {

namespace {

std::string findBinDir()
{
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql")) {
        if (std::filesystem::exists(entry.path() / "bin/initdb")) {
            return (entry.path() / "bin").string();
        }
    }
    throw std::runtime_error("no PostgreSQL server under /usr/lib/postgresql: run scripts/setup");
}

}  // namespace

int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot find a free port");
    }
    ::close(fd);
    return ntohs(address.sin_port);
}

std::string PostgresCluster::run(const std::string& command) const
{
    const std::string prefix = ::geteuid() == 0 ? "runuser -u postgres -- " : "";
    const std::string full = prefix + command + " 2>&1";
    FILE* pipe = ::popen(full.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    char buffer[512];
    while (const auto n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    if (::pclose(pipe) != 0) {
        throw std::runtime_error(command + " failed: " + output);
    }
    return output;
}

PostgresCluster::PostgresCluster()
{
    const std::string bin = findBinDir();
    if (::geteuid() == 0) {
        const passwd* postgres = ::getpwnam("postgres");
        if (!postgres || ::chown(m_dir.path().c_str(), postgres->pw_uid, postgres->pw_gid) != 0) {
            throw std::runtime_error("cannot hand the cluster folder to the postgres user");
        }
    }
    const std::string dir = m_dir.path().string();
    run(bin + "/initdb -D " + dir + "/data -A trust -U plumcrest");
    m_port = freeLoopbackPort();
    start();
}

PostgresCluster::~PostgresCluster()
{
    if (m_started) {
        try {
            stop();
        } catch (const std::exception&) {
        }
    }
}

std::string PostgresCluster::pgCtl() const
{
    return findBinDir() + "/pg_ctl -D " + m_dir.path().string() + "/data";
}

void PostgresCluster::start()
{
    const std::string dir = m_dir.path().string();
    run(pgCtl() + " -o \"-p " + std::to_string(m_port) + " -k " + dir +
        " -c listen_addresses=127.0.0.1 -c fsync=off\" -l " + dir + "/log -w start");
    m_started = true;
}

void PostgresCluster::stop()
{
    run(pgCtl() + " -m fast -w stop");
    m_started = false;
}

std::string PostgresCluster::connectionString() const
{
    return "postgresql://plumcrest@127.0.0.1:" + std::to_string(m_port) + "/postgres";
}

}  // namespace plumcrest::testing
