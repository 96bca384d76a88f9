#pragma once

#include <string_view>

namespace plumcrest::server::http {

// journald's levels (syslog's numbers) for the lines the server writes.
enum class LogPriority { Error = 3, Warning = 4, Info = 6 };

// The server's log: lines on standard error, "plumcrest-server: " and one message each, whatever
// line breaks the message held. When standard error is the journal, each line begins with its
// priority ("<3>"), which journald takes for the line's level.
class ServerLog {
public:
    // Standard error; the journal when JOURNAL_STREAM names the same file ("DEVICE:INODE").
    static ServerLog standardError();

    ServerLog(int fd, bool journal);

    void write(LogPriority priority, std::string_view message) const;

    // The prefix of a line of `priority`: "<6>" in the journal, else nothing.
    std::string_view prefix(LogPriority priority) const;
    int fd() const { return m_fd; }

private:
    int m_fd;
    bool m_journal;
};

// Whether `journalStream` (systemd's "DEVICE:INODE") names the file open as `fd`.
bool isJournalStream(int fd, std::string_view journalStream);

}  // namespace plumcrest::server::http
