#include "server/ServerProcess.h"

#include "protocol/JsonCodec.h"
#include "server/BackendService.h"
#include "server/PostgresCluster.h"
#include "server/RawHttp.h"
#include "server/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <thread>

namespace plumcrest::testing {
namespace {

const std::string kInstallBody = R"({"browser":"macOS App","extension_version":"1.0.0"})";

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
        {"--store", cluster.connectionString(), "--secret-file", (dir.path() / "pg-secret").string()},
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

TEST(ServerProcess, HelpExitsZero)
{
    const std::string command = std::string(serverBinary()) + " --help";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (const auto n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(output.starts_with("Usage: plumcrest-server"));
}

}  // namespace
}  // namespace plumcrest::testing
