#include "server/PostgresCluster.h"
#include "server/RawHttp.h"
#include "server/ServerProcess.h"
#include "support/TempDir.h"

#include "protocol/JsonCodec.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace plumcrest::testing {
namespace {

// Standard error too, so a failure shows systemd's own words.
CommandResult run(const std::string& command)
{
    return runCommand(command + " 2>&1");
}

// The unit as installed, with the server under test in place of the installed one and the
// replacements given.
std::string unitText(const std::vector<std::pair<std::string, std::string>>& replacements = {})
{
    std::ifstream in(PLUMCREST_SERVER_UNIT);
    std::stringstream text;
    text << in.rdbuf();
    std::string unit = std::regex_replace(text.str(), std::regex("ExecStart=.*"), std::string("ExecStart=") + serverBinary());
    for (const auto& [pattern, replacement] : replacements) {
        unit = std::regex_replace(unit, std::regex(pattern), replacement);
    }
    return unit;
}

bool haveSystemdAnalyze()
{
    return run("command -v systemd-analyze").status == 0;
}

TEST(SystemdUnit, VerifiesAndIsHardenedToAnExposureOfTwoAtMost)
{
    if (!haveSystemdAnalyze()) {
        GTEST_SKIP() << "systemd-analyze is not installed";
    }
    TempDir dir;
    const auto unit = dir.path() / "plumcrest-server.service";
    std::ofstream(unit) << unitText();
    const auto verified = run("systemd-analyze verify --man=no " + unit.string());
    EXPECT_EQ(verified.status, 0) << verified.output;
    // The threshold is the exposure times ten.
    const auto security = run("systemd-analyze security --offline=true --threshold=20 " + unit.string());
    EXPECT_EQ(security.status, 0) << security.output;
    EXPECT_NE(security.output.find("Overall exposure level for plumcrest-server.service"), std::string::npos)
        << security.output;
}

TEST(SystemdUnit, StartsUnderSystemdAndConverts)
{
    if (::access("/run/systemd/system", F_OK) != 0 || ::geteuid() != 0) {
        GTEST_SKIP() << "skipped: systemd is not the init system here (or the test is not root), so the unit cannot be "
                        "started";
    }
    const auto name = "plumcrest-server-test-" + std::to_string(::getpid());
    const auto port = freeLoopbackPort();
    const auto file = "/run/systemd/system/" + name + ".service";
    std::ofstream(file) << unitText({{"Environment=PLUMCREST_LISTEN=.*", "Environment=PLUMCREST_LISTEN=127.0.0.1:" +
                                                                             std::to_string(port)},
                                     {"EnvironmentFile=.*", ""},
                                     {"StateDirectory=.*", "StateDirectory=" + name}});
    run("systemctl daemon-reload");
    // Type=notify: start returns once the server has said READY=1.
    const auto started = run("systemctl start " + name);
    std::string key;
    int conversion = 0;
    if (started.status == 0) {
        RawConnection connection(port);
        const auto registered = connection.exchange(
            postRequest("/functions/v1/on-install", R"({"browser":"Linux App","extension_version":"1.0.0"})"));
        if (registered.status == 200) {
            key = decodeJson<InstallResponse>(registered.body).anonymizedKey;
            conversion = connection
                             .exchange(postRequest("/functions/v1/text-conversion",
                                                   encodeJson(TextConversionRequest{"Lunch on Friday at 12", "2026-12-18",
                                                                                    "Europe/Berlin", key})))
                             .status;
        }
    }
    const auto journal = run("journalctl -u " + name + " --no-pager -n 20");
    const auto stopped = run("systemctl stop " + name);
    std::filesystem::remove(file);
    run("systemctl daemon-reload; systemctl reset-failed " + name);
    EXPECT_EQ(started.status, 0) << started.output << journal.output;
    EXPECT_FALSE(key.empty()) << journal.output;
    EXPECT_EQ(conversion, 200) << journal.output;
    EXPECT_EQ(stopped.status, 0) << stopped.output;
}

}  // namespace
}  // namespace plumcrest::testing
