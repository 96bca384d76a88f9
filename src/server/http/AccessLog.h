#pragma once

#include "server/http/ServerLog.h"

#include <chrono>
#include <string>
#include <string_view>

namespace plumcrest::server::http {

// One line per request: time, function, status, latency; never the text or the key. Lines are
// gathered per worker thread and written once the thread has handled what was ready, whole lines
// in one write(2) of at most PIPE_BUF bytes: lines from many threads never interleave, no lock is
// held across the system call, and a busy worker writes once per batch instead of once per request.
class AccessLog {
public:
    explicit AccessLog(const ServerLog& log);

    // Adds the line to this thread's batch. Returns true when the batch was empty: the caller
    // then has flush() run on this thread once the work that is ready is done.
    bool add(std::string_view function, int status, std::chrono::steady_clock::duration latency) const;

    // Writes what this thread has gathered; also called when a worker thread ends.
    void flush() const;

private:
    int m_fd;
    std::string m_prefix;
};

}  // namespace plumcrest::server::http
