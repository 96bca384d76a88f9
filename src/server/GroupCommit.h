#pragma once

#include "server/Store.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace plumcrest::server {

// Group commit for a store's writes: a caller whose write arrives while another group is
// committing waits, and the next caller to find no commit running commits everything waiting in
// one transaction. Each caller returns only once its own write is committed, so an answer never
// reports a count that could still be lost, and the store commits far fewer times than it counts.
class GroupCommit {
public:
    struct Write {
        // Either an install to insert, or a conversion of keyHash on day/week to count.
        const InstallRecord* install = nullptr;
        const std::string* keyHash = nullptr;
        const std::string* day = nullptr;
        const std::string* week = nullptr;

        std::optional<ConversionCounts> counts;  // after this conversion; none for an unknown install
        std::exception_ptr error;                // this write's own failure
        bool done = false;
        // Woken alone when its write is committed or it is first in line to commit the next group.
        std::condition_variable wake;
    };

    // Applies every write of the group in one transaction, or throws to fail them all.
    using Commit = std::function<void(const std::vector<Write*>& group)>;

    // Adds `n` conversions and returns the counters after them; none when the install is unknown.
    using AddConversions = std::function<std::optional<ConversionCounts>(
        const std::string& keyHash, const std::string& day, const std::string& week, std::int64_t n)>;

    explicit GroupCommit(Commit commit);

    // Returns once `write` is committed; rethrows its failure or its group's.
    void run(Write& write);

    // Counts the group's conversions with one addition per install and day, and gives each
    // conversion the counters it would have seen had they been committed one by one, in order.
    static void countConversions(const std::vector<Write*>& group, const AddConversions& add);

private:
    Commit m_commit;
    std::mutex m_mutex;
    std::vector<Write*> m_waiting;
    bool m_committing = false;
};

}  // namespace plumcrest::server
