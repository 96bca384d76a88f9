#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plumcrest::testing {

// plumcrest-server as a child process listening on a port of its own choosing (pass
// --listen 127.0.0.1:0). The constructor returns once the server reports its port; the destructor
// kills a server that is still running.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments);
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

}  // namespace plumcrest::testing
