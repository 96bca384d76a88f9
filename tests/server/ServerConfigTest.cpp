#include "server/http/ServerConfig.h"

#include "protocol/JsonCodec.h"
#include "server/BackendService.h"
#include "server/InstallKeys.h"

#include <gtest/gtest.h>

#include <map>

namespace plumcrest::server::http {
namespace {

Environment environmentOf(std::map<std::string, std::string> values)
{
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

ServerConfig parsed(const std::vector<std::string>& arguments, std::map<std::string, std::string> environment = {})
{
    const auto result = parseServerConfig(arguments, environmentOf(std::move(environment)));
    if (const auto* error = std::get_if<ConfigError>(&result)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    return std::get<ServerConfig>(result);
}

std::string errorOf(const std::vector<std::string>& arguments, std::map<std::string, std::string> environment = {})
{
    const auto result = parseServerConfig(arguments, environmentOf(std::move(environment)));
    const auto* error = std::get_if<ConfigError>(&result);
    return error ? error->message : "";
}

TEST(ServerConfig, DefaultsWithoutFlagsOrEnvironment)
{
    const auto config = parsed({}, {{"HOME", "/home/ana"}});
    EXPECT_EQ(config.host, "127.0.0.1");
    EXPECT_EQ(config.port, 8443);
    EXPECT_FALSE(config.tls());
    EXPECT_EQ(config.store, "sqlite:/home/ana/.local/state/plumcrest-server/plumcrest.db");
    EXPECT_EQ(config.secretFile, "/home/ana/.local/state/plumcrest-server/secret");
    EXPECT_EQ(config.ratePerKey, 60);
    EXPECT_EQ(config.ratePerAddress, 600);
    EXPECT_EQ(config.maxBody, 102400u);
    EXPECT_EQ(config.maxConnections, 1024);
    EXPECT_EQ(config.maxConnectionsPerAddress, 64);
    EXPECT_EQ(config.timeoutSeconds, 10);
    EXPECT_EQ(config.threads, 0u);
    EXPECT_TRUE(config.trustedProxies.empty());
}

TEST(ServerConfig, ThreadsAndTrustedProxiesComeFromTheirFlagsElseTheirVariables)
{
    const std::map<std::string, std::string> environment = {{"PLUMCREST_THREADS", "4"},
                                                             {"PLUMCREST_TRUSTED_PROXIES", "10.0.0.0/8, 192.0.2.7 2001:db8::/32"}};
    const auto fromEnvironment = parsed({}, environment);
    EXPECT_EQ(fromEnvironment.threads, 4u);
    ASSERT_EQ(fromEnvironment.trustedProxies.size(), 3u);
    EXPECT_TRUE(fromEnvironment.trustedProxies[2].contains(*IpAddress::parse("2001:db8::1")));

    const auto fromFlags =
        parsed({"--threads", "2", "--trusted-proxy", "172.16.0.0/12", "--trusted-proxy=198.51.100.1"}, environment);
    EXPECT_EQ(fromFlags.threads, 2u);
    ASSERT_EQ(fromFlags.trustedProxies.size(), 2u) << "repeated flags add up and replace the variable";
    EXPECT_TRUE(fromFlags.trustedProxies[0].contains(*IpAddress::parse("172.31.255.255")));
    EXPECT_FALSE(fromFlags.trustedProxies[0].contains(*IpAddress::parse("10.0.0.1")));
    EXPECT_TRUE(fromFlags.trustedProxies[1].contains(*IpAddress::parse("198.51.100.1")));

    EXPECT_NE(errorOf({"--threads", "0"}).find("--threads"), std::string::npos);
    EXPECT_NE(errorOf({}, {{"PLUMCREST_TRUSTED_PROXIES", "10.0.0.0/8,example.org"}}).find("'example.org'"),
              std::string::npos);
    EXPECT_NE(errorOf({"--trusted-proxy", "10.0.0.0/40"}).find("--trusted-proxy"), std::string::npos);
}

TEST(ServerConfig, StateFolderComesFromSystemdThenXdg)
{
    EXPECT_EQ(parsed({}, {{"STATE_DIRECTORY", "/var/lib/pc:/var/lib/other"}, {"XDG_STATE_HOME", "/x"}}).store,
              "sqlite:/var/lib/pc/plumcrest.db");
    EXPECT_EQ(parsed({}, {{"XDG_STATE_HOME", "/x"}}).store, "sqlite:/x/plumcrest-server/plumcrest.db");
}

TEST(ServerConfig, AFlagWinsOverItsVariableWhichWinsOverTheDefault)
{
    const std::map<std::string, std::string> environment = {
        {"PLUMCREST_LISTEN", "0.0.0.0:9000"}, {"PLUMCREST_RATE_PER_KEY", "5"},   {"PLUMCREST_RATE_PER_ADDRESS", "7"},
        {"PLUMCREST_MAX_BODY", "1000"},       {"PLUMCREST_TIMEOUT", "3"},        {"PLUMCREST_STORE", "sqlite:/env.db"},
        {"PLUMCREST_MAX_CONNECTIONS", "9"},   {"PLUMCREST_SECRET_FILE", "/env-secret"},
        {"PLUMCREST_MAX_CONNECTIONS_PER_ADDRESS", "4"},
    };
    const auto fromEnvironment = parsed({}, environment);
    EXPECT_EQ(fromEnvironment.host, "0.0.0.0");
    EXPECT_EQ(fromEnvironment.port, 9000);
    EXPECT_EQ(fromEnvironment.ratePerKey, 5);
    EXPECT_EQ(fromEnvironment.ratePerAddress, 7);
    EXPECT_EQ(fromEnvironment.maxBody, 1000u);
    EXPECT_EQ(fromEnvironment.timeoutSeconds, 3);
    EXPECT_EQ(fromEnvironment.maxConnections, 9);
    EXPECT_EQ(fromEnvironment.maxConnectionsPerAddress, 4);
    EXPECT_EQ(fromEnvironment.store, "sqlite:/env.db");
    EXPECT_EQ(fromEnvironment.secretFile, "/env-secret");

    const auto fromFlags = parsed({"--listen", "[::1]:7000", "--rate-per-key=0", "--rate-per-address", "0",
                                   "--max-body", "42", "--timeout=1", "--store", "sqlite:/flag.db",
                                   "--max-connections", "2", "--secret-file", "/flag-secret",
                                   "--max-connections-per-address", "0"},
                                  environment);
    EXPECT_EQ(fromFlags.host, "::1");
    EXPECT_EQ(fromFlags.port, 7000);
    EXPECT_EQ(fromFlags.ratePerKey, 0);
    EXPECT_EQ(fromFlags.ratePerAddress, 0);
    EXPECT_EQ(fromFlags.maxBody, 42u);
    EXPECT_EQ(fromFlags.timeoutSeconds, 1);
    EXPECT_EQ(fromFlags.maxConnections, 2);
    EXPECT_EQ(fromFlags.maxConnectionsPerAddress, 0) << "0 takes the cap off";
    EXPECT_EQ(fromFlags.store, "sqlite:/flag.db");
    EXPECT_EQ(fromFlags.secretFile, "/flag-secret");
}

TEST(ServerConfig, TheSecretDefaultsBesideTheSqliteFileAndIsRequiredWithPostgresql)
{
    EXPECT_EQ(parsed({"--store", "sqlite:/srv/pc/data.db"}).secretFile, "/srv/pc/secret");
    EXPECT_NE(errorOf({"--store", "postgresql://db/plumcrest"}).find("--secret-file"), std::string::npos);
    EXPECT_EQ(parsed({"--store", "postgresql://db/plumcrest", "--secret-file", "/s"}).store, "postgresql://db/plumcrest");
}

TEST(ServerConfig, ReportsInvalidSettingsNamingTheirSource)
{
    EXPECT_NE(errorOf({"--listen", "nope"}).find("--listen"), std::string::npos);
    EXPECT_NE(errorOf({"--listen", "127.0.0.1:70000"}).find("--listen"), std::string::npos);
    EXPECT_NE(errorOf({}, {{"PLUMCREST_RATE_PER_KEY", "-1"}}).find("PLUMCREST_RATE_PER_KEY"), std::string::npos);
    EXPECT_NE(errorOf({"--max-body", "0"}).find("--max-body"), std::string::npos);
    EXPECT_NE(errorOf({"--max-connections-per-address", "-1"}).find("--max-connections-per-address"),
              std::string::npos);
    EXPECT_NE(errorOf({"--timeout", "ten"}).find("--timeout"), std::string::npos);
    EXPECT_NE(errorOf({"--store", "mysql://x"}).find("--store"), std::string::npos);
    EXPECT_NE(errorOf({"--tls-cert", "/c.pem"}).find("--tls-key"), std::string::npos);
    EXPECT_NE(errorOf({"--frobnicate"}).find("--frobnicate"), std::string::npos);
    EXPECT_NE(errorOf({"--listen"}).find("needs a value"), std::string::npos);
}

TEST(ServerConfig, TheDefaultBodyLimitAdmitsTheLongestTextAtItsWidest)
{
    const auto longest = ServiceOptions{}.maxTextCharacters;
    const std::string key = InstallKeys(std::string(32, 's')).issue();
    const struct {
        const char* what;
        std::string character;
    } widest[] = {
        {"four bytes of UTF-8", "\U0001F600"},
        {"a control character, written \\u00XX", "\x01"},
    };
    for (const auto& each : widest) {
        SCOPED_TRACE(each.what);
        std::string text;
        for (std::size_t i = 0; i < longest; ++i) {
            text += each.character;
        }
        const auto body =
            encodeJson(TextConversionRequest{text, "2026-12-18", "America/Argentina/ComodRivadavia", key});
        EXPECT_LE(body.size(), ServerConfig{}.maxBody);
    }
}

TEST(ServerConfig, HelpDocumentsEveryFlagAndVariable)
{
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseServerConfig({"--listen", "1.2.3.4:5", "--help"}, environmentOf({}))));
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parseServerConfig({"--version"}, environmentOf({}))));
    const auto help = serverHelp();
    for (const auto* name :
         {"--listen", "--tls-cert", "--tls-key", "--store", "--secret-file", "--rate-per-key", "--rate-per-address",
          "--max-body", "--max-connections", "--max-connections-per-address", "--timeout", "--threads", "--trusted-proxy", "--help", "--version",
          "PLUMCREST_THREADS", "PLUMCREST_TRUSTED_PROXIES", "PLUMCREST_LISTEN", "PLUMCREST_TLS_CERT",
          "PLUMCREST_TLS_KEY", "PLUMCREST_STORE", "PLUMCREST_SECRET_FILE", "PLUMCREST_RATE_PER_KEY",
          "PLUMCREST_RATE_PER_ADDRESS", "PLUMCREST_MAX_BODY", "PLUMCREST_MAX_CONNECTIONS",
          "PLUMCREST_MAX_CONNECTIONS_PER_ADDRESS", "PLUMCREST_TIMEOUT",
          "Exit status:"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace plumcrest::server::http
