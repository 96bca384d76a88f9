#include "robustness/Requests.h"

#include "server/BackendService.h"
#include "server/InstallKeys.h"
#include "server/PostgresCluster.h"
#include "server/PostgresStore.h"
#include "server/ServerProcess.h"
#include "server/SqliteStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace plumcrest::testing {
namespace {

using server::answers::kStoreUnavailable;

constexpr auto kHangGuard = std::chrono::seconds(60);

// Waits for `condition`, giving up after the hang guard; returns whether it came true.
template <class Condition>
bool eventually(Condition condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + kHangGuard;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(StoreFaults, SqliteLockedByAnotherProcessAnswers503AndRecovers)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "store.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    RawConnection connection(server.port());
    for (const auto& request : {conversionRequest(key), installRequest()}) {
        auto refused = connection.exchange(request);
        EXPECT_EQ(refused.status, 503);
        EXPECT_EQ(refused.body, std::string(kStoreUnavailable));
        EXPECT_EQ(refused.headers["retry-after"], "1");
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    const auto accepted = connection.exchange(conversionRequest(key));
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    // The refused conversion was not counted.
    EXPECT_EQ(decodeJson<TextConversionResponse>(accepted.body).totalConversions, 1);
    EXPECT_EQ(connection.exchange(installRequest()).status, 200);
}

TEST(StoreFaults, PostgresRestartedDuringLoadAnswers503ThenServesAgainAndCountsEverySuccess)
{
    std::unique_ptr<PostgresCluster> cluster;
    try {
        cluster = std::make_unique<PostgresCluster>();
    } catch (const std::exception& error) {
        GTEST_SKIP() << error.what();
    }
    TempDir dir;
    ServerProcess server(
        serverArguments(cluster->connectionString(), {"--secret-file", (dir.path() / "secret").string()}));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());

    std::atomic<bool> stop = false;
    std::atomic<int> succeeded = 0;
    std::atomic<int> unavailable = 0;
    std::atomic<int> unexpected = 0;
    std::vector<std::jthread> clients;
    for (int c = 0; c < 4; ++c) {
        clients.emplace_back([&] {
            RawConnection connection(server.port());
            while (!stop) {
                const auto response = connection.exchange(conversionRequest(key));
                if (response.status == 200) {
                    ++succeeded;
                } else if (response.status == 503 && response.body == kStoreUnavailable) {
                    ++unavailable;
                } else {
                    ++unexpected;
                    return;
                }
            }
        });
    }
    ASSERT_TRUE(eventually([&] { return succeeded >= 100; }));
    cluster->stop();
    EXPECT_TRUE(eventually([&] { return unavailable >= 20; })) << "no 503 while the database was down";
    cluster->start();
    const int beforeRestart = succeeded;
    EXPECT_TRUE(eventually([&] { return succeeded >= beforeRestart + 100; })) << "no success after the restart";
    stop = true;
    clients.clear();

    EXPECT_EQ(unexpected, 0);
    server::PostgresStore store(cluster->connectionString(), 1);
    const auto counts = store.counts(server::InstallKeys::hashOf(key), kDay, kWeek);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->total, succeeded.load());
    EXPECT_EQ(server.terminate(), 0);
}

}  // namespace
}  // namespace plumcrest::testing
