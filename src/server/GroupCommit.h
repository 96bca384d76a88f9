#pragma once

#include "server/Store.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace plumcrest::server {

// Group commit for a store's writes, on threads of its own: writes are queued as they arrive,
// and a free thread commits everything queued since the last group was taken in one
// transaction. A write's completion runs once its group is committed, so an answer never
// reports a count that could still be lost, the store commits far fewer times than it counts,
// and no caller waits for it. With more than one thread, the next group is gathered and sent
// while the one before waits for its durable commit; a store whose commit runs on several threads
// must then serialise the counting of one install itself (a row lock), which also gives the later
// group the later counters.
class GroupCommit {
public:
    struct Write {
        // Either an install to insert, or a conversion of keyHash on day/week to count.
        std::optional<InstallRecord> install;
        std::string keyHash;
        std::string day;
        std::string week;

        std::optional<ConversionCounts> counts;  // after this conversion; none for an unknown install
        std::exception_ptr error;                // this write's own failure
        Store::Completion done;
    };

    // Applies every write of the group in one transaction, or throws to fail them all.
    using Commit = std::function<void(const std::vector<Write*>& group)>;

    // Adds `n` conversions and returns the counters after them; none when the install is unknown.
    using AddConversions = std::function<std::optional<ConversionCounts>(
        const std::string& keyHash, const std::string& day, const std::string& week, std::int64_t n)>;

    // `inFlight` groups at most are committed at once, each on a thread of its own; the commit
    // must then be safe to call from that many threads.
    explicit GroupCommit(Commit commit, int inFlight = 1);
    ~GroupCommit();

    // Commits what is still queued, runs its completions, then stops the threads. A store calls
    // it before it closes the connections that its commit uses.
    void stop();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    void submitInstall(InstallRecord install, Store::Completion done);
    void submitConversion(std::string keyHash, std::string day, std::string week, Store::Completion done);

    // Inserts the group's installs, each in a savepoint of its own, so a failing one (a key
    // hash already taken) fails alone and the rest of the group still commits.
    static void insertInstalls(const std::vector<Write*>& group, const std::function<void(std::string_view sql)>& execute,
                               const std::function<void(const InstallRecord&)>& insert);

    // The group's conversions of one install on one day, in the order they arrived; the days come
    // in key order.
    struct ConversionDay {
        const std::string* keyHash;
        const std::string* day;
        const std::string* week;
        std::vector<Write*> writes;
    };
    static std::vector<ConversionDay> conversionDays(const std::vector<Write*>& group);

    // Gives each conversion of the day the counters it would have seen had they been committed
    // one by one, in order, from the counters after all of them.
    static void assignCounts(const ConversionDay& day, const ConversionCounts& after);

    // Both of the above: one addition per install and day.
    static void countConversions(const std::vector<Write*>& group, const AddConversions& add);

private:
    // A write whose key hash is that of an install being committed waits for the next group, so
    // a conversion queued behind its install finds it committed.
    static const std::string& keyOf(const Write& write);
    bool heldBack(const Write& write) const;
    // Whether a write that may go now counts an install that a group in flight counts too.
    bool sharesInstallInFlight() const;
    void submit(std::unique_ptr<Write> write);
    void commitLoop();
    // Both under the lock: moves the queued writes that may go now into `taken` (empty), and
    // clears what a group held once it is done.
    void takeGroup(std::vector<std::unique_ptr<Write>>& taken);
    void finishGroup(const std::vector<Write*>& group, std::chrono::steady_clock::duration took);

    Commit m_commit;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::vector<std::unique_ptr<Write>> m_waiting;
    // Key hashes in groups being committed: how many groups hold each, and how many of them as
    // an install to insert.
    struct InFlight {
        int groups = 0;
        int installs = 0;
    };
    std::map<std::string, InFlight, std::less<>> m_inFlight;
    // Queued writes that are not held back.
    std::size_t m_takeable = 0;
    // The takeable writes a thread waits for before it takes a group: those queued when the last
    // group finished, and as many again as it answered. And how long the last commit took, and
    // when the last group was taken.
    std::size_t m_awaited = 0;
    std::chrono::steady_clock::duration m_lastCommit{};
    std::chrono::steady_clock::time_point m_lastTaken;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace plumcrest::server
