#include "server/Store.h"

#include "server/PostgresCluster.h"
#include "server/PostgresStore.h"
#include "server/SqliteStore.h"
#include "server/StoreSchema.h"
#include "server/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

namespace plumcrest::server {
namespace {

using testing::PostgresCluster;
using testing::TempDir;

InstallRecord install(const std::string& hash)
{
    return InstallRecord{hash, "Linux App", "1.0.0", "2026-12-18T10:00:00Z"};
}

// The outcome of a write submitted without waiting.
struct Outcome {
    std::promise<std::optional<ConversionCounts>> promise;
    std::future<std::optional<ConversionCounts>> future = promise.get_future();
    Store::Completion completion()
    {
        return [this](std::optional<ConversionCounts> counts, std::exception_ptr error) {
            error ? promise.set_exception(error) : promise.set_value(counts);
        };
    }
};

class StoreSuite : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "PostgreSQL") {
            m_cluster = std::make_unique<PostgresCluster>();
        }
    }

    std::shared_ptr<Store> open()
    {
        if (m_cluster) {
            return std::make_shared<PostgresStore>(m_cluster->connectionString());
        }
        return std::make_shared<SqliteStore>(m_dir.path() / "store.db");
    }

    TempDir m_dir;
    std::unique_ptr<PostgresCluster> m_cluster;
};

TEST_P(StoreSuite, OpensAtTheNewestSchemaVersionAndKeepsItOnReopening)
{
    const int newest = static_cast<int>(storeMigrations().size());
    EXPECT_EQ(open()->schemaVersion(), newest);
    EXPECT_EQ(open()->schemaVersion(), newest);
}

TEST_P(StoreSuite, CountsDayWeekAndTotalPerInstall)
{
    auto store = open();
    store->recordInstall(install("a"));
    store->recordInstall(install("b"));

    struct Step {
        std::string hash, day, week;
        ConversionCounts expected;
    };
    const std::vector<Step> steps = {
        {"a", "2026-12-14", "2026-W51", {1, 1, 1}},
        {"a", "2026-12-14", "2026-W51", {2, 2, 2}},
        {"b", "2026-12-14", "2026-W51", {1, 1, 1}},
        {"a", "2026-12-15", "2026-W51", {1, 3, 3}},
        {"a", "2026-12-21", "2026-W52", {1, 1, 4}},
        {"a", "2026-12-14", "2026-W51", {3, 4, 5}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.hash + " " + step.day);
        const auto counts = store->recordConversion(step.hash, step.day, step.week);
        ASSERT_TRUE(counts);
        EXPECT_EQ(counts->day, step.expected.day);
        EXPECT_EQ(counts->week, step.expected.week);
        EXPECT_EQ(counts->total, step.expected.total);
    }
}

TEST_P(StoreSuite, AnUnknownInstallIsNotCountedAndNothingIsCreated)
{
    auto store = open();
    EXPECT_FALSE(store->recordConversion("nobody", "2026-12-14", "2026-W51"));
    EXPECT_FALSE(store->counts("nobody", "2026-12-14", "2026-W51"));
    store->recordInstall(install("nobody"));
    const auto counts = store->counts("nobody", "2026-12-14", "2026-W51");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->total, 0);
    EXPECT_EQ(counts->day, 0);
}

TEST_P(StoreSuite, AKeyHashIsRegisteredOnlyOnce)
{
    auto store = open();
    store->recordInstall(install("a"));
    EXPECT_THROW(store->recordInstall(install("a")), StoreError);
}

TEST_P(StoreSuite, WritesSubmittedTogetherFailOneByOne)
{
    auto store = open();
    store->recordInstall(install("a"));
    // Submitted without waiting, so they are committed in one group or a few, in this order.
    std::vector<std::unique_ptr<Outcome>> outcomes;
    const auto next = [&] { return outcomes.emplace_back(std::make_unique<Outcome>())->completion(); };
    store->submitInstall(install("b"), next());
    store->submitInstall(install("a"), next());
    for (const auto* hash : {"a", "b", "a", "nobody", "a"}) {
        store->submitConversion(hash, "2026-12-14", "2026-W51", next());
    }
    std::vector<std::optional<ConversionCounts>> results;
    EXPECT_FALSE(outcomes[0]->future.get());
    EXPECT_THROW(outcomes[1]->future.get(), StoreError) << "a key hash taken already fails alone";
    for (std::size_t i = 2; i < outcomes.size(); ++i) {
        results.push_back(outcomes[i]->future.get());
    }
    ASSERT_TRUE(results[0] && results[1] && results[2] && results[4]);
    EXPECT_EQ(results[0]->total, 1);
    EXPECT_EQ(results[1]->total, 1);
    EXPECT_EQ(results[2]->total, 2);
    EXPECT_FALSE(results[3]);
    EXPECT_EQ(results[4]->total, 3);
    EXPECT_EQ(results[4]->day, 3);
    EXPECT_EQ(store->counts("b", "2026-12-14", "2026-W51")->week, 1);
}

TEST_P(StoreSuite, ConversionsSubmittedTogetherAcrossInstallsDaysAndWeeksCountAsIfOneByOne)
{
    auto store = open();
    store->recordInstall(install("a"));
    store->recordInstall(install("b"));
    struct Conversion {
        std::string hash, day, week;
    };
    // In the order a group counts them, by install and then day, so that however the store splits
    // them into groups each answer is the one counting them one by one gives.
    const std::vector<Conversion> batch = {
        {"a", "2026-12-20", "2026-W51"}, {"a", "2026-12-20", "2026-W51"}, {"a", "2026-12-21", "2026-W52"},
        {"a", "2026-12-27", "2026-W52"}, {"b", "2026-12-20", "2026-W51"}, {"nobody", "2026-12-20", "2026-W51"},
    };
    std::map<std::string, std::int64_t> counted;
    for (int round = 0; round < 10; ++round) {
        std::vector<std::unique_ptr<Outcome>> outcomes;
        for (const auto& conversion : batch) {
            auto& outcome = *outcomes.emplace_back(std::make_unique<Outcome>());
            store->submitConversion(conversion.hash, conversion.day, conversion.week, outcome.completion());
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const auto& [hash, day, week] = batch[i];
            SCOPED_TRACE(std::to_string(round) + " " + hash + " " + day);
            const auto counts = outcomes[i]->future.get();
            if (hash == "nobody") {
                EXPECT_FALSE(counts);
                continue;
            }
            ASSERT_TRUE(counts);
            EXPECT_EQ(counts->day, ++counted[hash + " " + day]);
            EXPECT_EQ(counts->week, ++counted[hash + " " + week]);
            EXPECT_EQ(counts->total, ++counted[hash]);
        }
    }
    EXPECT_EQ(store->counts("a", "2026-12-27", "2026-W52")->week, 20);
    EXPECT_FALSE(store->counts("nobody", "2026-12-20", "2026-W51"));
}

TEST_P(StoreSuite, ValuesAreBoundNotSpliced)
{
    auto store = open();
    const std::string hostile = "x' OR '1'='1 \\\"},{\\";
    store->recordInstall(install("plain"));
    store->recordInstall(install(hostile));
    const auto counts = store->recordConversion(hostile, "2026-12-14'; DROP TABLE installs; --\\\"}", "2026-W51");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->total, 1);
    EXPECT_EQ(store->counts("plain", "2026-12-14", "2026-W51")->total, 0);
}

TEST_P(StoreSuite, NothingIsLostOnRestart)
{
    {
        auto store = open();
        store->recordInstall(install("a"));
        store->recordConversion("a", "2026-12-14", "2026-W51");
        store->recordConversion("a", "2026-12-14", "2026-W51");
    }
    auto reopened = open();
    const auto counts = reopened->recordConversion("a", "2026-12-14", "2026-W51");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->day, 3);
    EXPECT_EQ(counts->total, 3);
}

TEST_P(StoreSuite, TwoHundredConcurrentConversionsOnOneKeyCountExactlyTwoHundred)
{
    auto store = open();
    store->recordInstall(install("busy"));
    constexpr int kThreads = 20;
    constexpr int kPerThread = 10;
    std::vector<std::vector<std::int64_t>> seen(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kPerThread; ++i) {
                    seen[t].push_back(store->recordConversion("busy", "2026-12-14", "2026-W51")->total);
                }
            });
        }
    }
    const auto counts = store->counts("busy", "2026-12-14", "2026-W51");
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->total, 200);
    EXPECT_EQ(counts->day, 200);
    EXPECT_EQ(counts->week, 200);
    // Every answer saw its own count: no two conversions were given the same total.
    std::vector<std::int64_t> all;
    for (const auto& totals : seen) {
        all.insert(all.end(), totals.begin(), totals.end());
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 200);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreSuite, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& parameter) { return parameter.param; });

TEST(SqliteStore, TwoStoresOnOneFileCountTogether)
{
    TempDir dir;
    SqliteStore first(dir.path() / "shared.db");
    SqliteStore second(dir.path() / "shared.db");
    first.recordInstall(install("a"));
    {
        std::jthread one([&] {
            for (int i = 0; i < 50; ++i) {
                first.recordConversion("a", "2026-12-14", "2026-W51");
            }
        });
        std::jthread two([&] {
            for (int i = 0; i < 50; ++i) {
                second.recordConversion("a", "2026-12-14", "2026-W51");
            }
        });
    }
    EXPECT_EQ(first.counts("a", "2026-12-14", "2026-W51")->total, 100);
}

TEST(PostgresStore, StoresSharingADatabaseGiveEveryConversionOfTheInstallsTheyShareItsOwnCount)
{
    PostgresCluster cluster;
    PostgresStore first(cluster.connectionString());
    PostgresStore second(cluster.connectionString());
    const std::vector<std::string> hashes = {"a", "b", "c", "d"};
    for (const auto& hash : hashes) {
        first.recordInstall(install(hash));
    }
    constexpr int kThreads = 16;
    constexpr int kPerThread = 25;
    std::mutex mutex;
    std::map<std::string, std::vector<std::int64_t>> totals;
    std::vector<std::string> failures;
    {
        // Each thread goes round the installs from a place of its own, so the groups of both stores
        // hold the same installs in changing company.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                Store& store = t % 2 == 0 ? static_cast<Store&>(first) : second;
                for (int i = 0; i < kPerThread; ++i) {
                    const auto& hash = hashes[static_cast<std::size_t>(t + i) % hashes.size()];
                    try {
                        const auto counts = store.recordConversion(hash, "2026-12-14", "2026-W51");
                        std::lock_guard lock(mutex);
                        totals[hash].push_back(counts ? counts->total : 0);
                    } catch (const std::exception& error) {
                        std::lock_guard lock(mutex);
                        failures.emplace_back(error.what());
                    }
                }
            });
        }
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
    constexpr int kEach = kThreads * kPerThread / 4;
    std::vector<std::int64_t> oneByOne(kEach);
    std::iota(oneByOne.begin(), oneByOne.end(), 1);
    for (auto& [hash, seen] : totals) {
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, oneByOne) << hash;
        EXPECT_EQ(second.counts(hash, "2026-12-14", "2026-W51")->day, kEach) << hash;
    }
}

TEST(SqliteStore, RefusesASchemaNewerThanItKnows)
{
    TempDir dir;
    const auto file = dir.path() / "future.db";
    { SqliteStore store(file); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE schema_version SET version = 999", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_THROW(SqliteStore{file}, StoreError);
}

TEST(SqliteStore, MigratesAStoreWithoutSchemaIntoTheNewest)
{
    TempDir dir;
    const auto file = dir.path() / "empty.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE unrelated (x INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    SqliteStore store(file);
    EXPECT_EQ(store.schemaVersion(), static_cast<int>(storeMigrations().size()));
    store.recordInstall(install("a"));
    EXPECT_EQ(store.recordConversion("a", "2026-12-14", "2026-W51")->total, 1);
}

}  // namespace
}  // namespace plumcrest::server
