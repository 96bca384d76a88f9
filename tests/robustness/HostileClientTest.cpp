#include "robustness/Requests.h"

#include "server/BackendService.h"
#include "server/InstallKeys.h"
#include "server/ServerProcess.h"
#include "server/SqliteStore.h"
#include "server/http/ServerConfig.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

namespace plumcrest::testing {
namespace {

using server::answers::kBodyTooLarge;
using server::answers::kHeadersTooLarge;
using server::answers::kTextTooLong;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Generous against a slow machine; only there to end a test that would otherwise hang.
constexpr auto kHangGuard = std::chrono::seconds(60);

bool healthy(int port)
{
    RawConnection connection(port);
    const auto response = connection.exchange("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    return response.status == 200 && response.body == "ok";
}

// A raw socket that is reset (RST), not closed gracefully, when it goes away.
int abortiveSocket(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    const int small = 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot connect");
    }
    return fd;
}

void sendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

// True when the server ends the connection (close or reset) rather than leaving it hanging.
bool serverEndsConnection(int fd)
{
    const timeval guard{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno == ECONNRESET)) {
            return true;
        }
        if (n < 0) {
            return false;
        }
    }
}

long openDescriptors(pid_t pid)
{
    const auto folder = "/proc/" + std::to_string(pid) + "/fd";
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

TEST(HostileClients, SlowHeaderAndBodyClientsAreCutOffWhileANormalClientIsServed)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir), {"--timeout", "2"}));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());

    constexpr int kEach = 60;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < kEach; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server.port()));
        slow.back()->sendBytes("POST /functions/v1/on-install HTTP/1.1\r\nHost: x\r\nX-Slow: ");
        slow.push_back(std::make_unique<RawConnection>(server.port()));
        slow.back()->sendBytes("POST /functions/v1/on-install HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                               "Content-Length: 1000\r\n\r\n{");
    }
    std::atomic<bool> trickling = true;
    std::vector<bool> cutOff(slow.size(), false);
    std::jthread trickle([&] {
        const auto giveUp = std::chrono::steady_clock::now() + kHangGuard;
        while (std::count(cutOff.begin(), cutOff.end(), false) > 0 && std::chrono::steady_clock::now() < giveUp) {
            for (std::size_t i = 0; i < slow.size(); ++i) {
                if (!cutOff[i]) {
                    try {
                        slow[i]->sendBytes("a");
                    } catch (const std::runtime_error&) {
                        cutOff[i] = true;
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        trickling = false;
    });

    int answered = 0;
    while (trickling && answered < 200) {
        RawConnection normal(server.port());
        const auto response = normal.exchange(conversionRequest(key));
        ASSERT_EQ(response.status, 200) << response.body;
        ++answered;
    }
    trickle.join();
    EXPECT_GE(answered, 1);
    EXPECT_EQ(std::count(cutOff.begin(), cutOff.end(), false), 0) << "slow clients still connected";
    EXPECT_TRUE(healthy(server.port()));
}

TEST(HostileClients, OversizedAndMalformedRequestsGetTheirStatus)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());
    const auto conversionBody = [&](const std::string& textJson) {
        return R"({"text":)" + textJson + R"(,"referenceDate":"2026-12-18","referenceTimezone":"UTC","anonymized_key":")" +
               key + R"("})";
    };
    std::string accented;
    std::string astral;
    for (int i = 0; i < 16384; ++i) {
        accented += "\xc3\xa9";
        astral += "\xf0\x9f\x98\x80";
    }
    const auto defaultBodyLimit = server::http::ServerConfig{}.maxBody;
    const struct {
        std::string name;
        std::string request;
        int status;
        std::string body;  // empty: any
    } cases[] = {
        {"body one byte over the default limit",
         postRequest("/functions/v1/on-install", std::string(defaultBodyLimit + 1, ' ')), 413, std::string(kBodyTooLarge)},
        {"headers over 8 KiB", "GET /healthz HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(9000, 'p') + "\r\n\r\n", 431,
         std::string(kHeadersTooLarge)},
        {"16,385 characters", postRequest("/functions/v1/text-conversion", conversionBody('"' + std::string(16385, 'a') + '"')),
         413, std::string(kTextTooLong)},
        {"16,384 two-byte characters",
         postRequest("/functions/v1/text-conversion", conversionBody('"' + accented + '"')), 200, ""},
        {"16,384 four-byte characters, the longest text",
         postRequest("/functions/v1/text-conversion", conversionBody('"' + astral + '"')), 200, ""},
        {"JSON nested nine deep", postRequest("/functions/v1/text-conversion", conversionBody("[[[[[[[[1]]]]]]]]")), 400, ""},
        {"JSON nested 60,000 deep", postRequest("/functions/v1/on-install", std::string(60000, '[')), 400, ""},
        {"a lone continuation byte", postRequest("/functions/v1/text-conversion", conversionBody("\"a\x80z\"")), 400, ""},
        {"an overlong slash", postRequest("/functions/v1/text-conversion", conversionBody("\"\xc0\xaf\"")), 400, ""},
        {"an encoded surrogate", postRequest("/functions/v1/text-conversion", conversionBody("\"\xed\xa0\x80\"")), 400, ""},
        {"a truncated sequence", postRequest("/functions/v1/text-conversion", conversionBody("\"\xe2\x82\"")), 400, ""},
        {"0xFF", postRequest("/functions/v1/text-conversion", conversionBody("\"\xff\"")), 400, ""},
    };
    for (const auto& c : cases) {
        RawConnection connection(server.port());
        const auto response = connection.exchange(c.request);
        EXPECT_EQ(response.status, c.status) << c.name << ": " << response.body;
        if (!c.body.empty()) {
            EXPECT_EQ(response.body, c.body) << c.name;
        }
        if (c.status == 400) {
            EXPECT_NE(response.body.find("not valid"), std::string::npos) << c.name << ": " << response.body;
        }
    }
    EXPECT_TRUE(healthy(server.port()));
}

// The CPU time the process has used so far, in clock ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name, which ends with the last ')': utime and stime are
    // the 12th and 13th of them.
    std::istringstream fields(content.substr(content.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12) {
            ticks += std::stol(field);
        }
    }
    return ticks;
}

TEST(HostileClients, ElevenHundredIdleConnectionsUnderA1024DescriptorLimitLeaveANormalClientServed)
{
    constexpr int kIdle = 1100;
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_max < kIdle + 200) {
        GTEST_SKIP() << "this test process may not open " << kIdle + 200 << " files";
    }
    own.rlim_cur = own.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &own);
    TempDir dir;
    ServerLaunch launch;
    launch.descriptorLimit = 1024;
    ServerProcess server(serverArguments(sqliteStore(dir), {"--timeout", "60"}), launch);
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < kIdle; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.port()));
    }
    // Whatever the server makes of the flood, it has done by the time it answers this.
    EXPECT_TRUE(healthy(server.port()));
    const long ticksBefore = cpuTicks(server.pid());
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) {
        RawConnection normal(server.port());
        const auto response = normal.exchange(conversionRequest(key));
        ASSERT_EQ(response.status, 200) << response.body;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto elapsedTicks =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before).count() *
        ::sysconf(_SC_CLK_TCK) / 1000;
    // A loop spinning on accept would use all of the time that passed.
    EXPECT_LT(cpuTicks(server.pid()) - ticksBefore, elapsedTicks / 2);
    EXPECT_LE(openDescriptors(server.pid()), 1024);
    EXPECT_TRUE(healthy(server.port()));
}

TEST(HostileClients, OversizedRegistrationsAreRefusedAndLeaveTheStoreAsItWas)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    ASSERT_FALSE(registerInstall(server.port()).empty());
    const auto storeBytes = [&] {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
        }
        return bytes;
    };
    const auto before = storeBytes();
    const std::string oversized = encodeJson(InstallRequest{std::string(32000, 'b'), "1.0", std::nullopt});
    RawConnection connection(server.port());
    for (int i = 0; i < 100; ++i) {
        const auto response = connection.exchange(postRequest("/functions/v1/on-install", oversized));
        ASSERT_EQ(response.status, 400);
        EXPECT_NE(response.body.find("\"browser\" must be at most 64 characters."), std::string::npos) << response.body;
    }
    EXPECT_EQ(storeBytes(), before);
}

TEST(HostileClients, AbruptDisconnectsMidRequestAndMidResponseLeaveTheServerServing)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());
    const std::string full = conversionRequest(key);
    std::string pipelined;
    for (int i = 0; i < 200; ++i) {
        pipelined += full;
    }
    const std::string halves[] = {
        full.substr(0, full.find("\r\n\r\n") / 2),  // inside the headers
        full.substr(0, full.size() - 10),           // inside the body
        pipelined,                                  // answers still being written
    };
    for (int round = 0; round < 20; ++round) {
        for (const auto& bytes : halves) {
            const int fd = abortiveSocket(server.port());
            sendAll(fd, bytes);
            ::close(fd);
        }
    }
    EXPECT_TRUE(healthy(server.port()));
    RawConnection after(server.port());
    const auto response = after.exchange(full);
    EXPECT_EQ(response.status, 200) << response.body;
}

TEST(HostileClients, PipelinedRequestsAreAnsweredInOrder)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());
    RawConnection connection(server.port());
    connection.sendBytes("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n" + installRequest() + conversionRequest(key) +
                         conversionRequest(key) + "BROKEN\r\n\r\n" + conversionRequest(key));
    const auto health = connection.receive();
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, "ok");
    const auto install = connection.receive();
    ASSERT_EQ(install.status, 200);
    EXPECT_FALSE(decodeJson<InstallResponse>(install.body).anonymizedKey.empty());
    EXPECT_EQ(decodeJson<TextConversionResponse>(connection.receive().body).totalConversions, 1);
    EXPECT_EQ(decodeJson<TextConversionResponse>(connection.receive().body).totalConversions, 2);
    // The malformed request ends the connection; nothing after it is served.
    EXPECT_EQ(connection.receive().status, 400);
    RawConnection next(server.port());
    EXPECT_EQ(decodeJson<TextConversionResponse>(next.exchange(conversionRequest(key)).body).totalConversions, 3);
}

TEST(HostileClients, AnswersAClientDoesNotReadYetArriveWholeAndInOrder)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());
    // More long answers than the sockets hold while the client reads none: the server's socket
    // stops taking them, and the rest of each goes out once the client reads again.
    const std::string request = conversionRequest(key, "Lunch at 12 " + std::string(16000, 'x'));
    constexpr int kRequests = 320;
    RawConnection connection(server.port(), 4096);
    // Joined before the connection goes: a server that closes it ends the sends.
    std::jthread sender([&] {
        try {
            for (int i = 0; i < kRequests; ++i) {
                connection.sendBytes(request);
            }
        } catch (const std::runtime_error&) {
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (int i = 1; i <= kRequests; ++i) {
        const auto response = connection.receive();
        ASSERT_EQ(response.status, 200) << "answer " << i;
        EXPECT_EQ(decodeJson<TextConversionResponse>(response.body).totalConversions, i);
    }
}

// Plain TCP bytes where a TLS client hello belongs, then a real TLS exchange.
class TlsGarbage : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = m_dir.path().string();
        const std::string command =
            "cd " + folder +
            " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key.pem -out cert.pem"
            " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >openssl.log 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        m_server = std::make_unique<ServerProcess>(serverArguments(
            sqliteStore(m_dir), {"--tls-cert", folder + "/cert.pem", "--tls-key", folder + "/key.pem", "--timeout", "3"}));
    }

    // One HTTPS exchange with OpenSSL itself; the status code, or 0 when TLS failed.
    int tlsHealthStatus()
    {
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
        SSL_CTX_load_verify_locations(context.get(), (m_dir.path() / "cert.pem").c_str(), nullptr);
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
        const int fd = abortiveSocket(m_server->port());
        std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(context.get()), &SSL_free);
        SSL_set_fd(ssl.get(), fd);
        int status = 0;
        if (SSL_connect(ssl.get()) == 1) {
            const std::string request = "GET /healthz HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
            SSL_write(ssl.get(), request.data(), static_cast<int>(request.size()));
            std::string answer;
            char buffer[1024];
            int n;
            while ((n = SSL_read(ssl.get(), buffer, sizeof buffer)) > 0) {
                answer.append(buffer, static_cast<std::size_t>(n));
            }
            if (answer.starts_with("HTTP/1.1 ")) {
                status = std::stoi(answer.substr(9, 3));
            }
        }
        ::close(fd);
        return status;
    }

    TempDir m_dir;
    std::unique_ptr<ServerProcess> m_server;
};

TEST_F(TlsGarbage, GarbageInsteadOfAHandshakeIsDroppedAndTlsStillWorks)
{
    std::string random(4096, '\0');
    std::ifstream("/dev/urandom", std::ios::binary).read(random.data(), static_cast<std::streamsize>(random.size()));
    const std::string cases[] = {
        random,
        "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n",
        std::string("\x16\x03\x01\xff\xff", 5) + std::string(64, '\0'),  // a hello claiming 64 KiB, cut short
        std::string("\x16\x03\x03\x00\x05\x01\x00\x00\x01\x00", 10),      // a hello too short to hold anything
        std::string("\x15\x03\x03\x00\x02\x02\x28", 7),                  // an alert before any hello
    };
    for (const auto& bytes : cases) {
        const int fd = abortiveSocket(m_server->port());
        sendAll(fd, bytes);
        EXPECT_TRUE(serverEndsConnection(fd)) << "the server kept a garbage connection open";
        ::close(fd);
    }
    EXPECT_EQ(tlsHealthStatus(), 200);
}

TEST(HostileClients, TenThousandRegistrationsLeakNoDescriptorsOrMemory)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    const auto registerMany = [&](int count) {
        for (int done = 0; done < count; done += 10) {
            RawConnection connection(server.port());
            for (int i = 0; i < 10; ++i) {
                ASSERT_EQ(connection.exchange(installRequest()).status, 200);
            }
        }
    };
    // The first ones fill the allocator's per-thread arenas (one per worker, and connections go
    // round the workers) and SQLite's page cache.
    registerMany(3000);
    const auto settledDescriptors = [&](long atMost) {
        const auto giveUp = std::chrono::steady_clock::now() + kHangGuard;
        long now = openDescriptors(server.pid());
        while (now > atMost && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            now = openDescriptors(server.pid());
        }
        return now;
    };
    const long descriptorsBefore = settledDescriptors(0);
    const long memoryBefore = residentKiB(server.pid());
    registerMany(10000);
    EXPECT_LE(settledDescriptors(descriptorsBefore), descriptorsBefore);
    if (!kAddressSanitizer) {
        // Ten thousand requests leaking even 400 bytes each would pass 4 MiB.
        EXPECT_LT(residentKiB(server.pid()) - memoryBefore, 4 * 1024);
    }
    // Under AddressSanitizer, freed memory sits in quarantine and the resident size says nothing;
    // its leak check runs as the server exits and makes the exit status non-zero.
    EXPECT_EQ(server.terminate(), 0);
}

TEST(HostileClients, SigtermDuringLoadAnswersEveryRequestInFlightAndCountsEachOnce)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir)));
    const std::string key = registerInstall(server.port());
    ASSERT_FALSE(key.empty());

    std::atomic<int> answered = 0;
    std::atomic<int> unexpected = 0;
    std::mutex totalsMutex;
    std::multiset<std::int64_t> totals;
    std::vector<std::jthread> clients;
    for (int c = 0; c < 8; ++c) {
        clients.emplace_back([&] {
            for (;;) {
                std::unique_ptr<RawConnection> connection;
                try {
                    connection = std::make_unique<RawConnection>(server.port());
                } catch (const std::runtime_error&) {
                    return;  // the listener is gone: the drain has begun
                }
                try {
                    for (;;) {
                        const auto response = connection->exchange(conversionRequest(key));
                        if (response.status == 0) {
                            break;
                        }
                        if (response.status != 200) {
                            ++unexpected;
                            break;
                        }
                        const auto total = decodeJson<TextConversionResponse>(response.body).totalConversions;
                        std::lock_guard lock(totalsMutex);
                        totals.insert(total.value_or(-1));
                        ++answered;
                    }
                } catch (const std::runtime_error&) {
                    // Closed inside an answer: never an answer the drain should have finished.
                    ++unexpected;
                    return;
                }
            }
        });
    }
    const auto giveUp = std::chrono::steady_clock::now() + kHangGuard;
    while (answered < 300 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(server.terminate(), 0);
    clients.clear();

    EXPECT_EQ(unexpected, 0);
    server::SqliteStore store(dir.path() / "store.db");
    const auto counts = store.counts(server::InstallKeys::hashOf(key), kDay, kWeek);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->total, answered.load());
    std::set<std::int64_t> distinct(totals.begin(), totals.end());
    EXPECT_EQ(distinct.size(), totals.size()) << "two answers carried the same total";
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(*distinct.rbegin(), answered.load());
}

}  // namespace
}  // namespace plumcrest::testing
