#include "robustness/Requests.h"

#include "server/BackendService.h"
#include "server/InstallKeys.h"
#include "server/PostgresCluster.h"
#include "server/PostgresStore.h"
#include "server/ServerProcess.h"
#include "server/SqliteStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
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

// A disk under the server's store that the test fills and empties: a small tmpfs of the server's
// own where one may be mounted, else a file-size limit on the server process, which fails the
// store's writes the same way from outside.
class FullDisk {
public:
    explicit FullDisk(const TempDir& dir)
        : m_tmpfs(canMountPrivateTmpfs())
        , m_folder(dir.path() / "disk")
    {
        std::filesystem::create_directories(m_folder);
    }

    std::string store() const { return "sqlite:" + (m_folder / "store.db").string(); }

    ServerLaunch launch() const
    {
        ServerLaunch launch;
        if (m_tmpfs) {
            launch.privateTmpfs = m_folder.string();
            launch.tmpfsBytes = 2 * 1024 * 1024;
        }
        return launch;
    }

    void fill(pid_t server)
    {
        if (!m_tmpfs) {
            rlimit limit{};
            ::prlimit(server, RLIMIT_FSIZE, nullptr, &limit);
            m_fileSizeLimit = limit;
            limit.rlim_cur = 1;
            ASSERT_EQ(::prlimit(server, RLIMIT_FSIZE, &limit, nullptr), 0);
            return;
        }
        // The server's mount namespace, seen through its root.
        m_filler = "/proc/" + std::to_string(server) + "/root" + (m_folder / "filler").string();
        const int fd = ::open(m_filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        for (std::size_t size = block.size(); size > 0; size /= 2) {
            while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        }
        ::close(fd);
    }

    void empty(pid_t server)
    {
        if (m_tmpfs) {
            ::unlink(m_filler.c_str());
        } else {
            ::prlimit(server, RLIMIT_FSIZE, &m_fileSizeLimit, nullptr);
        }
    }

private:
    bool m_tmpfs;
    std::filesystem::path m_folder;
    std::string m_filler;
    rlimit m_fileSizeLimit{};
};

// The failures the log accounts for: one per line, plus those a line says it held back.
int failuresLogged(const std::vector<std::string>& lines)
{
    const std::regex heldBack(": ([0-9]+) more since the last line");
    int count = 0;
    for (const auto& line : lines) {
        if (line.find("request failed: ") == std::string::npos) {
            continue;
        }
        std::smatch match;
        count += std::regex_search(line, match, heldBack) ? std::stoi(match[1]) : 1;
    }
    return count;
}

TEST(StoreFaults, AFullDiskAnswers503WithRetryAfterLogsOnceASecondAndRecovers)
{
    TempDir dir;
    FullDisk disk(dir);
    ServerProcess server(serverArguments(disk.store()), disk.launch());
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());
    RawConnection connection(server.port());
    ASSERT_EQ(connection.exchange(conversionRequest(key)).status, 200);

    disk.fill(server.pid());
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        auto response = connection.exchange(i % 4 == 0 ? installRequest() : conversionRequest(key));
        EXPECT_EQ(response.status, 503) << response.body;
        EXPECT_EQ(response.body, std::string(kStoreUnavailable));
        EXPECT_EQ(response.headers["retry-after"], "1");
        refused += response.status == 503;
    }
    disk.empty(server.pid());
    ASSERT_TRUE(eventually([&] {
        const auto status = connection.exchange(conversionRequest(key)).status;
        refused += status == 503;
        return status == 200;
    }));
    const auto counted = connection.exchange(conversionRequest(key));
    EXPECT_EQ(decodeJson<TextConversionResponse>(counted.body).totalConversions, 3) << "no refused conversion counted";
    EXPECT_EQ(connection.exchange(installRequest()).status, 200);
    EXPECT_EQ(server.terminate(), 0);

    const auto lines = server.errorLines();
    EXPECT_EQ(failuresLogged(lines), refused);
    const auto failureLines = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.find("request failed: ") != std::string::npos;
    });
    EXPECT_LT(failureLines, refused) << "a flood of failures is not a line each";
    for (const auto& line : lines) {
        if (line.find("request failed: ") != std::string::npos) {
            EXPECT_NE(line.find("disk"), std::string::npos) << line;
        }
    }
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
        serverArguments(cluster->connectionString(), {"--secret-file", writeSharedSecret((dir.path() / "secret").string())}));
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
