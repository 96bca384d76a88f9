#include "server/ServerProcess.h"

#include "support/TempDir.h"

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace plumcrest::testing {

namespace {

constexpr std::string_view kListenPid = "LISTEN_PID=";

// The child's environment, built before the fork: a forked child of a threaded process may only
// make async-signal-safe calls, and allocating is not one. `stderrWrite` is the pipe the child's
// standard error goes to.
std::vector<std::string> childEnvironment(const ServerLaunch& launch, int stderrWrite)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    for (const auto& [name, value] : launch.environment) {
        environment.push_back(name + "=" + value);
    }
    if (launch.journalStream) {
        struct stat info {};
        ::fstat(stderrWrite, &info);
        environment.push_back("JOURNAL_STREAM=" + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino));
    }
    if (launch.activatedSocket >= 0) {
        environment.push_back("LISTEN_FDS=1");
        // Room for the child's process id, written in by the child.
        environment.push_back(std::string(kListenPid) + std::string(20, '\0'));
    }
    return environment;
}

bool mountPrivateTmpfs(const char* folder, const char* options)
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("plumcrest-test", folder, "tmpfs", MS_NOSUID | MS_NODEV, options) == 0;
}

std::string tmpfsOptions(std::size_t bytes)
{
    return "size=" + std::to_string(bytes) + ",mode=0700";
}

// Runs in the forked child, before exec.
void prepareChild(const ServerLaunch& launch, std::vector<std::string>& environment, const std::string& tmpfs)
{
    if (!launch.privateTmpfs.empty() && !mountPrivateTmpfs(launch.privateTmpfs.c_str(), tmpfs.c_str())) {
        ::_exit(126);
    }
    if (launch.onlyCpu) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(*launch.onlyCpu, &set);
        ::sched_setaffinity(0, sizeof set, &set);
    }
    if (launch.descriptorLimit) {
        const rlimit limit{*launch.descriptorLimit, *launch.descriptorLimit};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (launch.activatedSocket >= 0) {
        ::dup2(launch.activatedSocket, 3);
        char* digits = environment.back().data() + kListenPid.size();
        char reversed[20];
        int count = 0;
        for (auto pid = static_cast<unsigned long>(::getpid()); pid > 0 || count == 0; pid /= 10) {
            reversed[count++] = static_cast<char>('0' + pid % 10);
        }
        for (int i = 0; i < count; ++i) {
            digits[i] = reversed[count - 1 - i];
        }
    }
}

}  // namespace

bool canMountPrivateTmpfs()
{
    TempDir folder;
    const auto options = tmpfsOptions(4096);
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(mountPrivateTmpfs(folder.path().c_str(), options.c_str()) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const char* serverBinary()
{
    return PLUMCREST_SERVER_BINARY;
}

CommandResult runServerToExit(const std::vector<std::string>& arguments)
{
    std::string command = serverBinary();
    for (const auto& argument : arguments) {
        command += " '" + argument + "'";
    }
    return runCommand(command + " 2>&1 >/dev/null");
}

CommandResult runCommand(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("popen failed");
    }
    CommandResult result;
    char buffer[4096];
    while (const auto n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string writeSharedSecret(const std::string& path)
{
    std::ofstream(path) << std::string(64, 'c') << "\n";
    ::chmod(path.c_str(), 0600);
    return path;
}

ServerProcess::ServerProcess(const std::vector<std::string>& arguments, const ServerLaunch& launch)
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
    auto environment = childEnvironment(launch, fds[1]);
    std::vector<char*> environmentPointers;
    for (auto& entry : environment) {
        environmentPointers.push_back(entry.data());
    }
    environmentPointers.push_back(nullptr);
    const auto tmpfs = tmpfsOptions(launch.tmpfsBytes);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        prepareChild(launch, environment, tmpfs);
        ::execve(pointers[0], pointers.data(), environmentPointers.data());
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::vector<std::string> ServerProcess::errorLines()
{
    std::lock_guard lock(m_mutex);
    return m_lines;
}

}  // namespace plumcrest::testing
