#include "server/http/FaultLog.h"

namespace plumcrest::server::http {

namespace {

constexpr auto kInterval = std::chrono::seconds(1);

}  // namespace

FaultLog::FaultLog(const ServerLog& log, std::string what, std::function<Clock::time_point()> now)
    : m_log(log)
    , m_what(std::move(what))
    , m_now(std::move(now))
{
}

void FaultLog::report(std::string_view why)
{
    const auto now = m_now();
    std::lock_guard lock(m_mutex);
    if (!m_wroteAny || (m_heldBack == 0 && now - m_lastWritten >= kInterval)) {
        m_log.write(LogPriority::Error, m_what + ": " + std::string(why));
        m_wroteAny = true;
        m_lastWritten = now;
        return;
    }
    ++m_heldBack;
    m_lastHeldBack = why;
    if (now - m_lastWritten >= kInterval) {
        writeHeldBack(now);
    }
}

void FaultLog::flushDue()
{
    const auto now = m_now();
    std::lock_guard lock(m_mutex);
    if (m_heldBack > 0 && now - m_lastWritten >= kInterval) {
        writeHeldBack(now);
    }
}

void FaultLog::flush()
{
    std::lock_guard lock(m_mutex);
    if (m_heldBack > 0) {
        writeHeldBack(m_now());
    }
}

void FaultLog::writeHeldBack(Clock::time_point now)
{
    m_log.write(LogPriority::Error, m_what + ": " + std::to_string(m_heldBack) + " more since the last line, the last: " +
                                        m_lastHeldBack);
    m_heldBack = 0;
    m_lastWritten = now;
}

}  // namespace plumcrest::server::http
