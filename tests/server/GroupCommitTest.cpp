#include "server/GroupCommit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace plumcrest::server {
namespace {

void aim(GroupCommit::Write& write, const std::string& key, const std::string& day, const std::string& week)
{
    write.keyHash = key;
    write.day = day;
    write.week = week;
}

TEST(GroupCommit, CountsEachInstallOnceAndGivesEveryConversionItsOwnCounters)
{
    const std::string a = "a", b = "b", unknown = "unknown", monday = "2026-12-14", tuesday = "2026-12-15",
                      week = "2026-W51";
    GroupCommit::Write first, second, third, fourth, fifth;
    aim(first, a, monday, week);
    aim(second, b, monday, week);
    aim(third, a, monday, week);
    aim(fourth, unknown, monday, week);
    aim(fifth, a, tuesday, week);
    const std::vector<GroupCommit::Write*> group = {&first, &second, &third, &fourth, &fifth};
    // Earlier counters as a store holds them: a had 10 in total, 4 that week, 2 on Monday.
    std::map<std::string, ConversionCounts> stored = {{a, {2, 4, 10}}, {b, {0, 0, 0}}};
    int additions = 0;
    GroupCommit::countConversions(group, [&](const std::string& key, const std::string& day, const std::string&,
                                             std::int64_t n) -> std::optional<ConversionCounts> {
        ++additions;
        const auto found = stored.find(key);
        if (found == stored.end()) {
            return std::nullopt;
        }
        auto& counts = found->second;
        counts.day = (day == monday && key == a ? counts.day : 0) + n;
        counts.week += n;
        counts.total += n;
        return counts;
    });
    EXPECT_EQ(additions, 4);
    ASSERT_TRUE(first.counts && third.counts && second.counts && fifth.counts);
    EXPECT_EQ(first.counts->day, 3);
    EXPECT_EQ(third.counts->day, 4);
    EXPECT_EQ(first.counts->total + 1, third.counts->total);
    EXPECT_EQ(second.counts->total, 1);
    EXPECT_EQ(fifth.counts->day, 1);
    EXPECT_FALSE(fourth.counts);
    const std::set<std::int64_t> totals = {first.counts->total, third.counts->total, fifth.counts->total};
    EXPECT_EQ(totals, (std::set<std::int64_t>{11, 12, 13}));
}

// What a group commit's completions reported, collected from its thread.
struct Outcomes {
    std::mutex mutex;
    std::condition_variable changed;
    int succeeded = 0;
    int failed = 0;
    int failedWithCounts = 0;
    std::set<std::thread::id> threads;

    Store::Completion completion()
    {
        return [this](std::optional<ConversionCounts> counts, std::exception_ptr error) {
            std::lock_guard lock(mutex);
            if (error) {
                ++failed;
                failedWithCounts += counts ? 1 : 0;
            } else {
                ++succeeded;
            }
            threads.insert(std::this_thread::get_id());
            changed.notify_all();
        };
    }

    void waitFor(int total)
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return succeeded + failed >= total; }));
    }
};

TEST(GroupCommit, AFailedCommitFailsEveryWriteOfItsGroupAndTheNextGroupStillRuns)
{
    std::promise<void> release;
    const auto released = release.get_future().share();
    std::atomic<int> commits = 0;
    GroupCommit group([&](const std::vector<GroupCommit::Write*>& writes) {
        if (commits++ == 0) {
            // Holds the first group until the test has queued more writes behind it.
            released.wait();
            for (auto* write : writes) {
                write->counts = ConversionCounts{1, 1, 1};
            }
            throw std::runtime_error("disk full");
        }
        for (auto* write : writes) {
            write->counts = ConversionCounts{1, 1, 1};
        }
    });
    Outcomes outcomes;
    group.submitConversion("k", "2026-12-14", "2026-W51", outcomes.completion());
    while (commits == 0) {
        std::this_thread::yield();
    }
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 50; ++i) {
                    group.submitConversion("k", "2026-12-14", "2026-W51", outcomes.completion());
                }
            });
        }
    }
    release.set_value();
    outcomes.waitFor(401);
    EXPECT_EQ(outcomes.failed, 1);
    EXPECT_EQ(outcomes.failedWithCounts, 0);
    EXPECT_EQ(outcomes.succeeded, 400);
    EXPECT_LT(commits, 401);
    // Completions run on the commit thread, never on a submitting one.
    EXPECT_EQ(outcomes.threads.size(), 1u);
    EXPECT_FALSE(outcomes.threads.contains(std::this_thread::get_id()));
}

TEST(GroupCommit, OtherInstallsGoInFlightBesideAGroupButItsOwnWritesWaitForIt)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> committing;
    std::vector<std::string> overlaps;
    bool othersCommitted = false;
    GroupCommit group(
        [&](const std::vector<GroupCommit::Write*>& writes) {
            std::set<std::string> keys;
            for (const auto* write : writes) {
                keys.insert(write->install ? write->install->keyHash : write->keyHash);
            }
            std::unique_lock lock(mutex);
            for (const auto& key : keys) {
                if (committing.contains(key)) {
                    overlaps.push_back(key);
                }
            }
            committing.insert(keys.begin(), keys.end());
            changed.notify_all();
            if (writes.front()->install) {
                // Held until another install's conversion was committed beside it, then for a
                // while longer, in which its own conversion must not be.
                changed.wait(lock, [&] { return othersCommitted; });
                changed.wait_for(lock, std::chrono::milliseconds(300), [&] { return !overlaps.empty(); });
            } else {
                othersCommitted = true;
            }
            for (const auto& key : keys) {
                committing.erase(key);
            }
            for (auto* write : writes) {
                write->counts = ConversionCounts{1, 1, 1};
            }
        },
        2);
    Outcomes outcomes;
    group.submitInstall(InstallRecord{"new", "Linux App", "1.0.0", "2026-12-18T10:00:00Z"}, outcomes.completion());
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return committing.contains("new"); });
    }
    group.submitConversion("new", "2026-12-14", "2026-W51", outcomes.completion());
    group.submitConversion("other", "2026-12-14", "2026-W51", outcomes.completion());
    outcomes.waitFor(3);
    EXPECT_EQ(outcomes.succeeded, 3);
    EXPECT_TRUE(othersCommitted) << "the other install's conversion did not go in flight beside the held group";
    EXPECT_TRUE(overlaps.empty()) << "a conversion was committed beside the group of its install";
}

TEST(GroupCommit, ConversionsOfOneInstallGoInFlightBesideAGroupOfItsConversions)
{
    // The store's own row locks order the two commits; the second is sent while the first waits
    // for its durable commit instead of after it.
    std::mutex mutex;
    std::condition_variable changed;
    int committing = 0;
    int mostAtOnce = 0;
    GroupCommit group(
        [&](const std::vector<GroupCommit::Write*>& writes) {
            std::unique_lock lock(mutex);
            mostAtOnce = std::max(mostAtOnce, ++committing);
            changed.notify_all();
            changed.wait_for(lock, std::chrono::seconds(5), [&] { return mostAtOnce == 2; });
            --committing;
            for (auto* write : writes) {
                write->counts = ConversionCounts{1, 1, 1};
            }
        },
        2);
    Outcomes outcomes;
    group.submitConversion("busy", "2026-12-14", "2026-W51", outcomes.completion());
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return committing == 1; });
    }
    group.submitConversion("busy", "2026-12-14", "2026-W51", outcomes.completion());
    outcomes.waitFor(2);
    EXPECT_EQ(outcomes.succeeded, 2);
    EXPECT_EQ(mostAtOnce, 2) << "the second conversion waited for the group of the first";
}

TEST(GroupCommit, StoppingCommitsWhatIsQueuedFirst)
{
    std::atomic<int> committed = 0;
    Outcomes outcomes;
    {
        GroupCommit group([&](const std::vector<GroupCommit::Write*>& writes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            committed += static_cast<int>(writes.size());
            for (auto* write : writes) {
                if (!write->install) {
                    write->counts = ConversionCounts{1, 1, 1};
                }
            }
        });
        for (int i = 0; i < 100; ++i) {
            group.submitConversion("k", "2026-12-14", "2026-W51", outcomes.completion());
        }
        group.submitInstall(InstallRecord{"h", "Linux App", "1.0.0", "2026-12-18T10:00:00Z"}, outcomes.completion());
    }
    EXPECT_EQ(committed, 101);
    EXPECT_EQ(outcomes.succeeded, 101);
    EXPECT_EQ(outcomes.failed, 0);
}

}  // namespace
}  // namespace plumcrest::server
