#include "server/GroupCommit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace plumcrest::server {
namespace {

void aim(GroupCommit::Write& write, const std::string& key, const std::string& day, const std::string& week)
{
    write.keyHash = &key;
    write.day = &day;
    write.week = &week;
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

TEST(GroupCommit, AFailedCommitFailsEveryWriteOfItsGroupAndTheNextGroupStillRuns)
{
    std::atomic<int> commits = 0;
    GroupCommit group([&](const std::vector<GroupCommit::Write*>& writes) {
        if (commits++ == 0) {
            throw std::runtime_error("disk full");
        }
        for (auto* write : writes) {
            write->counts = ConversionCounts{1, 1, 1};
        }
    });
    const std::string key = "k", day = "2026-12-14", week = "2026-W51";
    GroupCommit::Write failing;
    aim(failing, key, day, week);
    EXPECT_THROW(group.run(failing), std::runtime_error);
    EXPECT_FALSE(failing.counts);
    std::atomic<int> succeeded = 0;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 50; ++i) {
                    GroupCommit::Write write;
                    aim(write, key, day, week);
                    group.run(write);
                    succeeded += write.counts ? 1 : 0;
                }
            });
        }
    }
    EXPECT_EQ(succeeded, 400);
    EXPECT_LE(commits, 401);
}

}  // namespace
}  // namespace plumcrest::server
