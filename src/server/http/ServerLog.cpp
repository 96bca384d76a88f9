#include "server/http/ServerLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace plumcrest::server::http {

namespace {

constexpr std::string_view kName = "plumcrest-server: ";

}  // namespace

bool isJournalStream(int fd, std::string_view journalStream)
{
    const auto colon = journalStream.find(':');
    if (colon == std::string_view::npos) {
        return false;
    }
    unsigned long long device = 0;
    unsigned long long inode = 0;
    const auto deviceText = journalStream.substr(0, colon);
    const auto inodeText = journalStream.substr(colon + 1);
    const auto deviceEnd = std::from_chars(deviceText.data(), deviceText.data() + deviceText.size(), device);
    const auto inodeEnd = std::from_chars(inodeText.data(), inodeText.data() + inodeText.size(), inode);
    struct stat info {};
    return deviceEnd.ec == std::errc{} && deviceEnd.ptr == deviceText.data() + deviceText.size() &&
           inodeEnd.ec == std::errc{} && inodeEnd.ptr == inodeText.data() + inodeText.size() && ::fstat(fd, &info) == 0 &&
           info.st_dev == device && info.st_ino == inode;
}

ServerLog ServerLog::standardError()
{
    const char* journalStream = std::getenv("JOURNAL_STREAM");
    return ServerLog(STDERR_FILENO, journalStream && isJournalStream(STDERR_FILENO, journalStream));
}

ServerLog::ServerLog(int fd, bool journal)
    : m_fd(fd)
    , m_journal(journal)
{
}

std::string_view ServerLog::prefix(LogPriority priority) const
{
    if (!m_journal) {
        return {};
    }
    switch (priority) {
    case LogPriority::Error:
        return "<3>";
    case LogPriority::Warning:
        return "<4>";
    case LogPriority::Info:
        break;
    }
    return "<6>";
}

void ServerLog::write(LogPriority priority, std::string_view message) const
{
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.remove_suffix(1);
    }
    std::string line;
    line.reserve(prefix(priority).size() + kName.size() + message.size() + 1);
    line.append(prefix(priority)).append(kName).append(message);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    line += '\n';
    // One write per line, so lines from several threads never mix.
    [[maybe_unused]] const auto written = ::write(m_fd, line.data(), line.size());
}

}  // namespace plumcrest::server::http
