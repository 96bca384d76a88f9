#include "server/http/AccessLog.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace plumcrest::server::http {

namespace {

struct Batch {
    std::string lines;
    bool flushQueued = false;
};

Batch& threadBatch()
{
    thread_local Batch batch;
    return batch;
}

// `value`, zero-padded to `width` digits.
char* putNumber(char* out, long long value, int width)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (auto written = end - digits; written < width; ++written) {
        *out++ = '0';
    }
    return std::copy(digits, end, out);
}

// `value`, below 10^width, in exactly `width` digits: the line's fixed fields, without the
// general conversion.
char* putDigits(char* out, unsigned value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

void writeLines(int fd, Batch& batch)
{
    if (!batch.lines.empty()) {
        [[maybe_unused]] const auto written = ::write(fd, batch.lines.data(), batch.lines.size());
        batch.lines.clear();
    }
}

}  // namespace

AccessLog::AccessLog(const ServerLog& log)
    : m_fd(log.fd())
    , m_prefix(log.prefix(LogPriority::Info))
{
}

bool AccessLog::add(std::string_view function, int status, std::chrono::steady_clock::duration latency) const
{
    using namespace std::chrono;
    // Formatted from the clock alone: gmtime_r takes glibc's time-zone lock, which every worker
    // would queue on once per request, and printf costs more than the rest of the line.
    const auto now = floor<milliseconds>(system_clock::now());
    const auto today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss time(now - today);
    const auto micros = duration_cast<microseconds>(latency).count();
    char line[256];
    char* out = std::copy(m_prefix.begin(), m_prefix.end(), line);
    out = putNumber(out, static_cast<int>(date.year()), 4);
    *out++ = '-';
    out = putDigits(out, static_cast<unsigned>(date.month()), 2);
    *out++ = '-';
    out = putDigits(out, static_cast<unsigned>(date.day()), 2);
    *out++ = 'T';
    out = putDigits(out, static_cast<unsigned>(time.hours().count()), 2);
    *out++ = ':';
    out = putDigits(out, static_cast<unsigned>(time.minutes().count()), 2);
    *out++ = ':';
    out = putDigits(out, static_cast<unsigned>(time.seconds().count()), 2);
    *out++ = '.';
    out = putDigits(out, static_cast<unsigned>(time.subseconds().count()), 3);
    *out++ = 'Z';
    *out++ = ' ';
    out = std::copy_n(function.data(), std::min<std::size_t>(function.size(), 64), out);
    *out++ = ' ';
    out = putNumber(out, status, 0);
    *out++ = ' ';
    out = putNumber(out, micros / 1000, 0);
    *out++ = '.';
    out = putDigits(out, static_cast<unsigned>(micros % 1000), 3);
    out = std::copy_n("ms\n", 3, out);
    const auto size = static_cast<std::size_t>(out - line);
    auto& batch = threadBatch();
    if (batch.lines.size() + size > PIPE_BUF) {
        writeLines(m_fd, batch);
    }
    batch.lines.append(line, size);
    const bool first = !batch.flushQueued;
    batch.flushQueued = true;
    return first;
}

void AccessLog::flush() const
{
    auto& batch = threadBatch();
    batch.flushQueued = false;
    writeLines(m_fd, batch);
}

}  // namespace plumcrest::server::http
