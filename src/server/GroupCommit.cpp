#include "server/GroupCommit.h"

#include <map>
#include <tuple>
#include <utility>

namespace plumcrest::server {

GroupCommit::GroupCommit(Commit commit)
    : m_commit(std::move(commit))
{
}

void GroupCommit::run(Write& write)
{
    std::unique_lock lock(m_mutex);
    m_waiting.push_back(&write);
    while (!write.done) {
        if (m_committing) {
            write.wake.wait(lock);
            continue;
        }
        m_committing = true;
        const auto group = std::exchange(m_waiting, {});
        lock.unlock();
        try {
            m_commit(group);
        } catch (...) {
            const auto error = std::current_exception();
            for (auto* pending : group) {
                pending->counts.reset();
                if (!pending->error) {
                    pending->error = error;
                }
            }
        }
        lock.lock();
        m_committing = false;
        for (auto* pending : group) {
            pending->done = true;
            if (pending != &write) {
                pending->wake.notify_one();
            }
        }
        if (!m_waiting.empty()) {
            m_waiting.front()->wake.notify_one();
        }
    }
    if (write.error) {
        std::rethrow_exception(write.error);
    }
}

void GroupCommit::countConversions(const std::vector<Write*>& group, const AddConversions& add)
{
    using Day = std::tuple<const std::string&, const std::string&, const std::string&>;
    std::map<Day, std::vector<Write*>> byDay;
    for (auto* write : group) {
        if (write->keyHash) {
            byDay[Day(*write->keyHash, *write->day, *write->week)].push_back(write);
        }
    }
    for (const auto& [day, writes] : byDay) {
        const auto n = static_cast<std::int64_t>(writes.size());
        const auto after = add(std::get<0>(day), std::get<1>(day), std::get<2>(day), n);
        if (!after) {
            continue;
        }
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t before = n - 1 - i;
            writes[static_cast<std::size_t>(i)]->counts =
                ConversionCounts{after->day - before, after->week - before, after->total - before};
        }
    }
}

}  // namespace plumcrest::server
