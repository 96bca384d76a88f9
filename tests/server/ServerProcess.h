#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace plumcrest::testing {

// How the child is started, beyond its arguments.
struct ServerLaunch {
    std::vector<std::pair<std::string, std::string>> environment;
    std::optional<int> onlyCpu;                // its affinity mask holds this CPU alone
    std::optional<rlim_t> descriptorLimit;     // soft and hard RLIMIT_NOFILE
    bool journalStream = false;                // JOURNAL_STREAM names its standard error
    int activatedSocket = -1;                  // passed as systemd passes a socket (LISTEN_FDS)
    // A small tmpfs mounted on this folder in a mount namespace of the child's own, so nobody
    // else sees it and it goes away with the child; see canMountPrivateTmpfs().
    std::string privateTmpfs;
    std::size_t tmpfsBytes = 1024 * 1024;
};

// Whether a child may mount a private tmpfs here (it needs CAP_SYS_ADMIN).
bool canMountPrivateTmpfs();

// plumcrest-server as a child process listening on a port of its own choosing (pass
// --listen 127.0.0.1:0). The constructor returns once the server reports its port; the destructor
// kills a server that is still running.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments, const ServerLaunch& launch = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return m_port; }
    pid_t pid() const { return m_pid; }

    // Sends SIGTERM and waits; returns the exit status, or minus the signal that ended the process.
    int terminate();

    // What the server wrote on standard error so far, one entry per line.
    std::vector<std::string> errorLines();

private:
    void readErrors(int fd);

    pid_t m_pid = -1;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_lines;
    bool m_closed = false;
    std::thread m_reader;
};

// The path of the plumcrest-server binary under test.
const char* serverBinary();

// A shell command run to its end: its exit status and what it wrote on standard output.
struct CommandResult {
    int status = -1;
    std::string output;
};
CommandResult runCommand(const std::string& command);

// Runs plumcrest-server until it exits by itself; `output` holds what it wrote on standard error.
CommandResult runServerToExit(const std::vector<std::string>& arguments);

// Writes a secret file as an operator would for servers sharing a database (owner-only) and
// returns its path.
std::string writeSharedSecret(const std::string& path);

}  // namespace plumcrest::testing
