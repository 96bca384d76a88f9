#include "server/ServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace plumcrest::testing {

const char* serverBinary()
{
    return PLUMCREST_SERVER_BINARY;
}

ServerProcess::ServerProcess(const std::vector<std::string>& arguments)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> argv = {serverBinary()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (auto& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    m_reader = std::thread([this, fd = fds[0]] { readErrors(fd); });

    const std::string marker = "listening on ";
    std::unique_lock lock(m_mutex);
    const bool ready = m_changed.wait_for(lock, std::chrono::seconds(60), [&] {
        for (const auto& line : m_lines) {
            if (const auto at = line.find(marker); at != std::string::npos) {
                const auto colon = line.rfind(':', line.find(' ', at + marker.size()));
                m_port = std::stoi(line.substr(colon + 1));
                return true;
            }
        }
        return m_closed;
    });
    if (!ready || m_port == 0) {
        std::string output;
        for (const auto& line : m_lines) {
            output += line + "\n";
        }
        lock.unlock();
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        m_reader.join();
        throw std::runtime_error("plumcrest-server did not start:\n" + output);
    }
}

ServerProcess::~ServerProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_reader.joinable()) {
        m_reader.join();
    }
}

void ServerProcess::readErrors(int fd)
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        std::lock_guard lock(m_mutex);
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            m_lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        m_changed.notify_all();
    }
    ::close(fd);
    std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

int ServerProcess::terminate()
{
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    m_reader.join();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> ServerProcess::errorLines()
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

}  // namespace plumcrest::testing
