#include "server/ServerProcess.h"

#include "protocol/JsonCodec.h"
#include "server/BackendService.h"
#include "server/PostgresCluster.h"
#include "server/RawHttp.h"
#include "server/TempDir.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace plumcrest::testing {
namespace {

const std::string kInstallBody = R"({"browser":"Linux App","extension_version":"1.0.0"})";

std::vector<std::string> serverArguments(const TempDir& dir, std::vector<std::string> extra = {})
{
    std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--store", "sqlite:" + (dir.path() / "s.db").string(),
                                          "--rate-per-key", "0", "--rate-per-address", "0"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

std::string registerInstall(RawConnection& connection)
{
    const auto response = connection.exchange(postRequest("/functions/v1/on-install", kInstallBody));
    EXPECT_EQ(response.status, 200) << response.body;
    return decodeJson<InstallResponse>(response.body).anonymizedKey;
}

std::string conversion(const std::string& key, const std::string& text = "Team lunch on Friday")
{
    return encodeJson(TextConversionRequest{text, "2026-12-18", "Europe/Berlin", key});
}

bool healthy(int port)
{
    RawConnection connection(port);
    const auto response = connection.exchange("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    return response.status == 200 && response.body == "ok";
}

TEST(ServerProcess, AnswersRoutesWithTheirStatusAndOneLineTexts)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir));
    RawConnection connection(server.port());
    const struct {
        std::string request;
        int status;
        std::string body;
    } cases[] = {
        {"GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n", 200, "ok"},
        {"GET /functions/v1/on-install HTTP/1.1\r\nHost: x\r\n\r\n", 405, std::string(server::answers::kMethodNotAllowed)},
        {postRequest("/functions/v1/on-install", kInstallBody, "text/plain"), 415, std::string(server::answers::kNotJson)},
        {postRequest("/functions/v1/on-install", "browser=x", "application/x-www-form-urlencoded"), 415,
         std::string(server::answers::kNotJson)},
        {postRequest("/functions/v1/unknown", "{}"), 404, std::string(server::answers::kUnknownFunction)},
        {postRequest("/elsewhere", "{}"), 404, std::string(server::answers::kUnknownFunction)},
        {postRequest("/functions/v1/text-conversion", conversion("pk1.forged")), 401,
         std::string(server::answers::kUnregistered)},
    };
    for (const auto& c : cases) {
        const auto response = connection.exchange(c.request);
        EXPECT_EQ(response.status, c.status) << c.request.substr(0, 60);
        EXPECT_EQ(response.body, c.body);
    }
    const auto withCharset = connection.exchange(postRequest("/functions/v1/on-install", kInstallBody,
                                                             "Application/JSON; charset=utf-8"));
    EXPECT_EQ(withCharset.status, 200);
    EXPECT_EQ(connection.exchange("GET /functions/v1/text-conversion HTTP/1.1\r\nHost: x\r\n\r\n").headers["allow"], "POST");
}

TEST(ServerProcess, MalformedBodiesGetTheirStatusAndTheServerKeepsServing)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir));
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"not JSON", "definitely not json", 400},
        {"missing keys", R"({"text":"x"})", 400},
        {"wrong types", R"({"text":["x"],"referenceDate":1,"referenceTimezone":true,"anonymized_key":null})", 400},
        {"deep nesting", deep.substr(0, 60000), 400},
        {"invalid UTF-8", "{\"text\":\"\xc3\x28\",\"referenceDate\":\"2026-12-18\"}", 400},
        {"over the body limit", deep, 413},
        {"10 MB", std::string(10 * 1024 * 1024, 'a'), 413},
    };
    RawConnection connection(server.port());
    const auto key = registerInstall(connection);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection fresh(server.port());
        const auto response = fresh.exchange(postRequest("/functions/v1/text-conversion", c.body));
        EXPECT_EQ(response.status, c.status);
        EXPECT_FALSE(response.body.empty());
        EXPECT_EQ(response.body.find('\n'), std::string::npos) << response.body;
        EXPECT_TRUE(healthy(server.port()));
    }
    const auto converted = connection.exchange(postRequest("/functions/v1/text-conversion", conversion(key)));
    EXPECT_EQ(converted.status, 200);
    EXPECT_EQ(decodeJson<TextConversionResponse>(converted.body).totalConversions, 1);
    EXPECT_EQ(server.terminate(), 0);
}

TEST(ServerProcess, TheAccessLogHasOneLinePerRequestWithoutTextOrKey)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir));
    const std::string secretText = "Dinner with Zoltan at the Blue Heron";
    std::string key;
    {
        RawConnection connection(server.port());
        key = registerInstall(connection);
        EXPECT_EQ(connection.exchange(postRequest("/functions/v1/text-conversion", conversion(key, secretText))).status, 200);
        EXPECT_EQ(connection.exchange(postRequest("/functions/v1/text-conversion", conversion(key + "x"))).status, 401);
    }
    ASSERT_EQ(server.terminate(), 0);
    std::vector<std::string> access;
    for (const auto& line : server.errorLines()) {
        EXPECT_EQ(line.find("Zoltan"), std::string::npos) << line;
        EXPECT_EQ(line.find(key.substr(4, 32)), std::string::npos) << line;
        if (line.find(" on-install ") != std::string::npos || line.find(" text-conversion ") != std::string::npos) {
            access.push_back(line);
        }
    }
    ASSERT_EQ(access.size(), 3u);
    EXPECT_NE(access[0].find(" on-install 200 "), std::string::npos) << access[0];
    EXPECT_NE(access[1].find(" text-conversion 200 "), std::string::npos) << access[1];
    EXPECT_NE(access[2].find(" text-conversion 401 "), std::string::npos) << access[2];
    for (const auto& line : access) {
        // "2026-12-18T10:00:00.123Z text-conversion 200 0.734ms"
        const auto digitsAt = [&](std::initializer_list<std::size_t> at) {
            return std::all_of(at.begin(), at.end(), [&](std::size_t i) { return i < line.size() && std::isdigit(line[i]); });
        };
        EXPECT_TRUE(line.size() > 24 && line[4] == '-' && line[7] == '-' && line[10] == 'T' && line[13] == ':' &&
                    line[16] == ':' && line[19] == '.' && line[23] == 'Z' && line[24] == ' ' &&
                    digitsAt({0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21, 22}))
            << line;
        ASSERT_TRUE(line.ends_with("ms")) << line;
        const auto latency = line.substr(line.rfind(' ') + 1);
        const auto point = latency.find('.');
        EXPECT_TRUE(point != std::string::npos && point > 0 && latency.size() == point + 6) << line;
    }
}

TEST(ServerProcess, RateLimitsPerAddressWithRetryAfter)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir, {"--rate-per-address", "2"}));
    RawConnection connection(server.port());
    EXPECT_EQ(connection.exchange(postRequest("/functions/v1/on-install", kInstallBody)).status, 200);
    EXPECT_EQ(connection.exchange(postRequest("/functions/v1/on-install", kInstallBody)).status, 200);
    const auto limited = connection.exchange(postRequest("/functions/v1/on-install", kInstallBody));
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.body, std::string(server::answers::kRateLimited));
    EXPECT_EQ(limited.headers.at("retry-after"), "30");
    EXPECT_TRUE(healthy(server.port())) << "health checks are not limited";
}

TEST(ServerProcess, RateLimitsPerKey)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir, {"--rate-per-key", "1"}));
    RawConnection connection(server.port());
    const auto key = registerInstall(connection);
    EXPECT_EQ(connection.exchange(postRequest("/functions/v1/text-conversion", conversion(key))).status, 200);
    const auto limited = connection.exchange(postRequest("/functions/v1/text-conversion", conversion(key)));
    EXPECT_EQ(limited.status, 429);
    EXPECT_EQ(limited.headers.at("retry-after"), "60");
    const auto other = registerInstall(connection);
    EXPECT_EQ(connection.exchange(postRequest("/functions/v1/text-conversion", conversion(other))).status, 200);
}

TEST(ServerProcess, SigtermFinishesTheRequestInFlightClosesIdleConnectionsAndExitsZero)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir));
    RawConnection idle(server.port());
    EXPECT_TRUE(healthy(server.port()));
    EXPECT_EQ(idle.exchange("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n").status, 200);

    RawConnection inFlight(server.port());
    const std::string request = postRequest("/functions/v1/on-install", kInstallBody);
    const auto half = request.size() - 10;
    // The start of the registration travels right behind a health check, so once the check is
    // answered the server holds the first bytes of the next request.
    EXPECT_EQ(inFlight.exchange("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n" + request.substr(0, half)).status, 200);

    int status = -2;
    std::thread stopper([&] { status = server.terminate(); });
    EXPECT_TRUE(idle.closedByServer());
    inFlight.sendBytes(request.substr(half));
    const auto response = inFlight.receive();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.headers.count("connection") ? response.headers.at("connection") : "", "close");
    stopper.join();
    EXPECT_EQ(status, 0);
}

TEST(ServerProcess, TwoHundredConcurrentConversionsOnOneKeyCountTwoHundredOnBothStores)
{
    TempDir dir;
    PostgresCluster cluster;
    const std::vector<std::vector<std::string>> stores = {
        {"--store", "sqlite:" + (dir.path() / "concurrent.db").string()},
        {"--store", cluster.connectionString(), "--secret-file", writeSharedSecret((dir.path() / "pg-secret").string())},
    };
    for (const auto& store : stores) {
        SCOPED_TRACE(store[1]);
        std::vector<std::string> arguments = {"--listen", "127.0.0.1:0", "--rate-per-key", "0", "--rate-per-address", "0"};
        arguments.insert(arguments.end(), store.begin(), store.end());
        ServerProcess server(arguments);
        std::string key;
        {
            RawConnection connection(server.port());
            key = registerInstall(connection);
        }
        std::atomic<int> succeeded{0};
        {
            std::vector<std::jthread> clients;
            for (int c = 0; c < 20; ++c) {
                clients.emplace_back([&] {
                    RawConnection connection(server.port());
                    for (int i = 0; i < 10; ++i) {
                        succeeded += connection.exchange(postRequest("/functions/v1/text-conversion", conversion(key))).status == 200;
                    }
                });
            }
        }
        EXPECT_EQ(succeeded, 200);
        RawConnection check(server.port());
        const auto last = check.exchange(postRequest("/functions/v1/text-conversion", conversion(key)));
        EXPECT_EQ(decodeJson<TextConversionResponse>(last.body).totalConversions, 201);
        EXPECT_EQ(server.terminate(), 0) << server.errorLines().back();
    }
}

TEST(ServerProcess, ClosesConnectionsOverTheLimitAndIdleOnesAfterTheTimeout)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir, {"--max-connections", "1", "--timeout", "1"}));
    RawConnection first(server.port());
    EXPECT_EQ(first.exchange("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n").status, 200);
    RawConnection second(server.port());
    EXPECT_TRUE(second.closedByServer());
    EXPECT_TRUE(first.closedByServer()) << "an idle connection is closed once the timeout passes";
    EXPECT_TRUE(healthy(server.port())) << "and its place is free again";
}

TEST(ServerProcess, RefusesPlainHttpOnANonLoopbackAddress)
{
    TempDir dir;
    EXPECT_THROW(ServerProcess({"--listen", "0.0.0.0:0", "--store", "sqlite:" + (dir.path() / "s.db").string()}),
                 std::runtime_error);
}

std::string installVia(const std::string& target, const std::string& extraHeaders = "")
{
    return "POST " + target + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" + extraHeaders +
           "Content-Length: " + std::to_string(kInstallBody.size()) + "\r\n\r\n" + kInstallBody;
}

TEST(ServerProcess, HeadGetsTheHeadersOfGetWithoutABody)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir));
    RawConnection connection(server.port());
    connection.sendBytes("HEAD /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    auto health = connection.receive(true);
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.headers["content-length"], "2");
    connection.sendBytes("HEAD /functions/v1/on-install HTTP/1.1\r\nHost: x\r\n\r\n");
    auto function = connection.receive(true);
    EXPECT_EQ(function.status, 405);
    EXPECT_EQ(function.headers["allow"], "POST");
    // Had either answer carried its body, this one would read it as its status line.
    const auto after = connection.exchange("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(after.status, 200);
    EXPECT_EQ(after.body, "ok");
}

TEST(ServerProcess, RefusesWhatItCannotFrameAndClosesAtOnce)
{
    TempDir dir;
    // A timeout longer than the client's hang guard: a connection left open reads as not closed.
    ServerProcess server(serverArguments(dir, {"--timeout", "60"}));
    const struct {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        {"gzip", "POST /functions/v1/on-install HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                 "Transfer-Encoding: gzip\r\n\r\n\x1f\x8b\x08\x00",
         501},
        {"gzip, chunked", "POST /functions/v1/on-install HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                          "Transfer-Encoding: gzip, chunked\r\n\r\n4\r\nabcd\r\n",
         501},
        {"no Host", "POST /functions/v1/on-install HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}",
         400},
        {"two Hosts", "GET /healthz HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
        {"a body over the limit, announced", "POST /functions/v1/on-install HTTP/1.1\r\nHost: x\r\n"
                                             "Content-Type: application/json\r\nExpect: 100-continue\r\n"
                                             "Content-Length: 100000\r\n\r\n",
         413},
        {"a body over the limit, arriving", postRequest("/functions/v1/on-install", std::string(70000, ' ')), 413},
        {"garbage", "NOT HTTP\r\n\r\n", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawConnection connection(server.port());
        auto response = connection.exchange(c.request);
        EXPECT_EQ(response.status, c.status) << response.body;
        EXPECT_EQ(response.headers["connection"], "close");
        EXPECT_TRUE(connection.closedByServer());
    }
    RawConnection plain(server.port());
    EXPECT_EQ(plain.exchange("GET /healthz HTTP/1.0\r\n\r\n").status, 200) << "HTTP/1.0 needs no Host";
}

TEST(ServerProcess, SendsContinueWhenAskedAndTakesAbsoluteTargets)
{
    TempDir dir;
    ServerProcess server(serverArguments(dir));
    RawConnection connection(server.port());
    const std::string request = installVia("/functions/v1/on-install", "Expect: 100-continue\r\n");
    const auto head = request.substr(0, request.find("\r\n\r\n") + 4);
    connection.sendBytes(head);
    EXPECT_EQ(connection.receive().status, 100);
    const auto registered = connection.exchange(request.substr(head.size()));
    EXPECT_EQ(registered.status, 200) << registered.body;
    EXPECT_FALSE(decodeJson<InstallResponse>(registered.body).anonymizedKey.empty());

    const auto absolute = connection.exchange(installVia("http://127.0.0.1/functions/v1/on-install"));
    EXPECT_EQ(absolute.status, 200) << absolute.body;
    EXPECT_EQ(connection.exchange("GET https://calendar.example.org/healthz?probe=1 HTTP/1.1\r\nHost: x\r\n\r\n").body, "ok");
}

TEST(ServerProcess, TakesTheClientFromXForwardedForOnlyFromATrustedProxy)
{
    TempDir dir;
    const auto registerAs = [](int port, const std::string& forwardedFor) {
        RawConnection connection(port);
        return connection.exchange(installVia("/functions/v1/on-install", "X-Forwarded-For: " + forwardedFor + "\r\n"))
            .status;
    };
    ServerProcess direct(serverArguments(dir, {"--rate-per-address", "1"}));
    EXPECT_EQ(registerAs(direct.port(), "198.51.100.1"), 200);
    EXPECT_EQ(registerAs(direct.port(), "198.51.100.2"), 429) << "an untrusted peer is its own client, whatever it says";

    TempDir proxied;
    ServerProcess behind(serverArguments(proxied, {"--rate-per-address", "1", "--trusted-proxy", "127.0.0.0/8"}));
    EXPECT_EQ(registerAs(behind.port(), "198.51.100.1"), 200);
    EXPECT_EQ(registerAs(behind.port(), "198.51.100.2"), 200);
    EXPECT_EQ(registerAs(behind.port(), "203.0.113.9, 198.51.100.1"), 429) << "the client cannot choose its bucket";
    EXPECT_EQ(registerAs(behind.port(), "198.51.100.3, 127.0.0.2"), 200) << "trusted hops are skipped";
}

TEST(ServerProcess, RefusesToStartWithoutTheSharedSecretOrWithOneOthersCanRead)
{
    TempDir dir;
    const auto missing = dir.path() / "missing-secret";
    const auto absent = runServerToExit({"--listen", "127.0.0.1:0", "--store", "postgresql://127.0.0.1:1/none",
                                         "--secret-file", missing.string()});
    EXPECT_EQ(absent.status, 1);
    EXPECT_NE(absent.output.find("does not exist"), std::string::npos) << absent.output;
    EXPECT_FALSE(std::filesystem::exists(missing));

    const auto open = dir.path() / "open-secret";
    std::ofstream(open) << std::string(64, 'o') << "\n";
    ::chmod(open.c_str(), 0644);
    const auto readable = runServerToExit({"--listen", "127.0.0.1:0", "--store", "sqlite:" + (dir.path() / "s.db").string(),
                                           "--secret-file", open.string()});
    EXPECT_EQ(readable.status, 1);
    EXPECT_NE(readable.output.find("chmod 600 " + open.string()), std::string::npos) << readable.output;
}

int threadsOf(pid_t pid)
{
    const auto folder = "/proc/" + std::to_string(pid) + "/task";
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// The scheduling policy of each of the process's threads.
std::set<int> policiesOf(pid_t pid)
{
    std::set<int> policies;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        std::ifstream file(task.path() / "stat");
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // After the command's closing parenthesis come the fields from the 3rd on; the policy is the 41st.
        std::istringstream rest(stat.substr(stat.rfind(')') + 1));
        const std::vector<std::string> fields{std::istream_iterator<std::string>(rest), {}};
        policies.insert(std::stoi(fields.at(41 - 3)));
    }
    return policies;
}

bool logged(ServerProcess& server, const std::string& text)
{
    const auto lines = server.errorLines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.find(text) != std::string::npos; });
}

TEST(ServerProcess, RunsOneWorkerPerCpuItMayUseUnlessToldHowMany)
{
    TempDir dir;
    ServerLaunch pinned;
    pinned.onlyCpu = 0;
    ServerProcess one(serverArguments(dir), pinned);
    EXPECT_TRUE(logged(one, "(http, 1 worker)"));
    TempDir other;
    ServerProcess three(serverArguments(other, {"--threads", "3"}), pinned);
    EXPECT_TRUE(logged(three, "(http, 3 workers)"));
    EXPECT_EQ(threadsOf(three.pid()) - threadsOf(one.pid()), 2);
    // Sharing the one CPU, every thread runs as a batch thread; with more, none does.
    EXPECT_EQ(policiesOf(three.pid()), std::set<int>{SCHED_BATCH});
    EXPECT_TRUE(logged(three, "(SCHED_BATCH)"));
    cpu_set_t mine;
    ASSERT_EQ(::sched_getaffinity(0, sizeof mine, &mine), 0);
    if (CPU_COUNT(&mine) > 1) {
        TempDir unpinned;
        ServerProcess many(serverArguments(unpinned));
        EXPECT_EQ(policiesOf(many.pid()), std::set<int>{SCHED_OTHER});
    }
}

// A datagram socket where the server's notifications arrive, as systemd's does.
class NotifySocket {
public:
    explicit NotifySocket(const std::filesystem::path& path)
        : m_path(path)
        , m_fd(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot bind " + path.string());
        }
        const timeval guard{30, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    }
    ~NotifySocket() { ::close(m_fd); }

    std::string next()
    {
        char buffer[4096];
        const auto n = ::recv(m_fd, buffer, sizeof buffer, 0);
        return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    }

private:
    std::filesystem::path m_path;
    int m_fd;
};

TEST(ServerProcess, TellsSystemdOnceItListensAndWhenItBeginsToStop)
{
    TempDir dir;
    NotifySocket notifications(dir.path() / "notify");
    ServerLaunch launch;
    launch.environment = {{"NOTIFY_SOCKET", (dir.path() / "notify").string()}};
    ServerProcess server(serverArguments(dir), launch);
    EXPECT_EQ(notifications.next(), "READY=1");
    EXPECT_TRUE(healthy(server.port()));
    EXPECT_EQ(server.terminate(), 0);
    EXPECT_EQ(notifications.next(), "STOPPING=1");
}

TEST(ServerProcess, InTheJournalEachLineCarriesItsPriority)
{
    TempDir dir;
    ServerLaunch launch;
    launch.journalStream = true;
    launch.descriptorLimit = 1024;
    ServerProcess server(serverArguments(dir), launch);
    RawConnection connection(server.port());
    const auto key = registerInstall(connection);
    // Another process holding the write lock past the busy timeout fails the next conversion.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "s.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(connection.exchange(postRequest("/functions/v1/text-conversion", conversion(key))).status, 503);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(server.terminate(), 0);
    const auto lines = server.errorLines();
    const auto has = [&](const std::string& start, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& line) { return line.starts_with(start) && line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("<4>plumcrest-server: --max-connections lowered from 1024 to ", "may open only 1024 files"));
    EXPECT_TRUE(has("<6>plumcrest-server: listening on 127.0.0.1:", ""));
    EXPECT_TRUE(has("<6>2", " on-install 200 "));
    EXPECT_TRUE(has("<3>plumcrest-server: request failed: SQLite", "locked"));
    for (const auto& line : lines) {
        EXPECT_TRUE(line.starts_with("<3>") || line.starts_with("<4>") || line.starts_with("<6>")) << line;
    }
}

TEST(ServerProcess, ServesOnTheSocketSystemdPasses)
{
    TempDir dir;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 16), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    ServerLaunch launch;
    launch.activatedSocket = listener;
    ServerProcess server({"--store", "sqlite:" + (dir.path() / "s.db").string()}, launch);
    ::close(listener);
    EXPECT_EQ(server.port(), ntohs(address.sin_port));
    EXPECT_TRUE(healthy(server.port()));
}

TEST(ServerProcess, HelpExitsZero)
{
    const auto help = runCommand(std::string(serverBinary()) + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: plumcrest-server"));
}

}  // namespace
}  // namespace plumcrest::testing
