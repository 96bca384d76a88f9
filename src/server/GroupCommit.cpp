#include "server/GroupCommit.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>
#include <utility>

namespace plumcrest::server {

GroupCommit::GroupCommit(Commit commit, int inFlight)
    : m_commit(std::move(commit))
{
    for (int i = 0; i < std::max(inFlight, 1); ++i) {
        m_threads.emplace_back([this] { commitLoop(); });
    }
}

GroupCommit::~GroupCommit()
{
    stop();
}

void GroupCommit::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_queued.notify_all();
    for (auto& thread : m_threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void GroupCommit::submitInstall(InstallRecord install, Store::Completion done)
{
    auto write = std::make_unique<Write>();
    write->install = std::move(install);
    write->done = std::move(done);
    submit(std::move(write));
}

void GroupCommit::submitConversion(std::string keyHash, std::string day, std::string week, Store::Completion done)
{
    auto write = std::make_unique<Write>();
    write->keyHash = std::move(keyHash);
    write->day = std::move(day);
    write->week = std::move(week);
    write->done = std::move(done);
    submit(std::move(write));
}

const std::string& GroupCommit::keyOf(const Write& write)
{
    return write.install ? write.install->keyHash : write.keyHash;
}

bool GroupCommit::heldBack(const Write& write) const
{
    const auto found = m_inFlight.find(keyOf(write));
    return found != m_inFlight.end() && found->second.installs > 0;
}

bool GroupCommit::sharesInstallInFlight() const
{
    return !m_inFlight.empty() && std::any_of(m_waiting.begin(), m_waiting.end(), [this](const auto& write) {
               return m_inFlight.contains(keyOf(*write)) && !heldBack(*write);
           });
}

void GroupCommit::submit(std::unique_ptr<Write> write)
{
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        if (!heldBack(*write)) {
            ++m_takeable;
            // The first write that may go wakes the threads, and so does the last of those
            // that a thread waits for.
            wake = m_takeable == 1 || m_takeable == m_awaited;
        }
        m_waiting.push_back(std::move(write));
    }
    if (wake) {
        m_queued.notify_all();
    }
}

void GroupCommit::takeGroup(std::vector<std::unique_ptr<Write>>& taken)
{
    // Usually every queued write goes, and the buffers only change places: the queue fills the
    // one the last group left, and no buffer is freed on a thread other than the one that made it.
    if (m_takeable == m_waiting.size()) {
        taken.swap(m_waiting);
    } else {
        auto kept = m_waiting.begin();
        for (auto& write : m_waiting) {
            if (heldBack(*write)) {
                *kept++ = std::move(write);
            } else {
                taken.push_back(std::move(write));
            }
        }
        m_waiting.erase(kept, m_waiting.end());
    }
    for (const auto& write : taken) {
        auto& inFlight = m_inFlight[keyOf(*write)];
        ++inFlight.groups;
        inFlight.installs += write->install ? 1 : 0;
    }
    if (!taken.empty()) {
        m_lastTaken = std::chrono::steady_clock::now();
    }
    m_takeable = 0;
    m_awaited = 0;
}

void GroupCommit::finishGroup(const std::vector<Write*>& group, std::chrono::steady_clock::duration took)
{
    {
        std::lock_guard lock(m_mutex);
        for (const auto* write : group) {
            const auto found = m_inFlight.find(keyOf(*write));
            found->second.installs -= write->install ? 1 : 0;
            if (--found->second.groups == 0) {
                m_inFlight.erase(found);
            }
        }
        m_takeable = static_cast<std::size_t>(
            std::count_if(m_waiting.begin(), m_waiting.end(), [this](const auto& write) { return !heldBack(*write); }));
        m_lastCommit = took;
        m_awaited = m_takeable + group.size();
    }
    m_queued.notify_all();
}

void GroupCommit::commitLoop()
{
    std::vector<std::unique_ptr<Write>> owned;
    std::vector<Write*> group;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return m_takeable > 0 || (m_stopping && m_waiting.empty()); });
            if (m_takeable == 0) {
                return;
            }
            // The clients of the group just answered send their next writes within about a round
            // trip. Waiting for them, half a commit's time at most, makes one group of theirs and
            // those queued meanwhile, instead of two that each wait for the other's commit.
            m_queued.wait_for(lock, m_lastCommit / 2, [this] { return m_stopping || m_takeable >= m_awaited; });
            // Counting an install that a group in flight counts too would only wait for that
            // group's row locks while more of its writes queue up: sent once the group in flight
            // is about to finish, it goes as one larger group.
            if (sharesInstallInFlight()) {
                m_queued.wait_until(lock, m_lastTaken + m_lastCommit * 3 / 4, [this] { return m_stopping; });
            }
        }
        // The request threads that share this CPU go first and queue what they have ready, so
        // the group grows instead of each request being committed alone; with a CPU to spare,
        // this returns at once.
        sched_yield();
        {
            std::lock_guard lock(m_mutex);
            takeGroup(owned);
        }
        if (owned.empty()) {
            continue;
        }
        group.clear();
        for (const auto& write : owned) {
            group.push_back(write.get());
        }
        const auto started = std::chrono::steady_clock::now();
        try {
            m_commit(group);
        } catch (...) {
            const auto error = std::current_exception();
            for (auto* write : group) {
                write->counts.reset();
                if (!write->error) {
                    write->error = error;
                }
            }
        }
        finishGroup(group, std::chrono::steady_clock::now() - started);
        for (auto* write : group) {
            write->done(write->counts, write->error);
        }
        owned.clear();
    }
}

void GroupCommit::insertInstalls(const std::vector<Write*>& group, const std::function<void(std::string_view sql)>& execute,
                                 const std::function<void(const InstallRecord&)>& insert)
{
    for (auto* write : group) {
        if (!write->install) {
            continue;
        }
        execute("SAVEPOINT install");
        try {
            insert(*write->install);
            execute("RELEASE install");
        } catch (...) {
            write->error = std::current_exception();
            execute("ROLLBACK TO install");
            execute("RELEASE install");
        }
    }
}

std::vector<GroupCommit::ConversionDay> GroupCommit::conversionDays(const std::vector<Write*>& group)
{
    // In key order: servers sharing a database then lock the rows in the same order and never
    // deadlock one another.
    using Day = std::tuple<const std::string&, const std::string&, const std::string&>;
    std::map<Day, ConversionDay> byDay;
    for (auto* write : group) {
        if (write->install) {
            continue;
        }
        auto& day = byDay.try_emplace(Day(write->keyHash, write->day, write->week),
                                      ConversionDay{&write->keyHash, &write->day, &write->week, {}})
                        .first->second;
        day.writes.push_back(write);
    }
    std::vector<ConversionDay> days;
    days.reserve(byDay.size());
    for (auto& [key, day] : byDay) {
        days.push_back(std::move(day));
    }
    return days;
}

void GroupCommit::assignCounts(const ConversionDay& day, const ConversionCounts& after)
{
    const auto n = static_cast<std::int64_t>(day.writes.size());
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t before = n - 1 - i;
        day.writes[static_cast<std::size_t>(i)]->counts =
            ConversionCounts{after.day - before, after.week - before, after.total - before};
    }
}

void GroupCommit::countConversions(const std::vector<Write*>& group, const AddConversions& add)
{
    for (const auto& day : conversionDays(group)) {
        if (const auto after = add(*day.keyHash, *day.day, *day.week, static_cast<std::int64_t>(day.writes.size()))) {
            assignCounts(day, *after);
        }
    }
}

}  // namespace plumcrest::server
