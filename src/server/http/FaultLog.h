#pragma once

#include "server/http/ServerLog.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace plumcrest::server::http {

// Failures that come in floods (a full disk fails every request) written at most once a second:
// the first at once, then how many more came and the last of them.
class FaultLog {
public:
    using Clock = std::chrono::steady_clock;

    FaultLog(const ServerLog& log, std::string what, std::function<Clock::time_point()> now = Clock::now);

    // Thread-safe.
    void report(std::string_view why);
    // Writes the failures held back once their second is over; the server calls it now and then,
    // so the count of a flood that has stopped is not lost.
    void flushDue();
    // Writes them now, whenever the last line was; for the end of the process.
    void flush();

private:
    void writeHeldBack(Clock::time_point now);

    const ServerLog& m_log;
    std::string m_what;
    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    bool m_wroteAny = false;
    Clock::time_point m_lastWritten;
    long m_heldBack = 0;
    std::string m_lastHeldBack;
};

}  // namespace plumcrest::server::http
