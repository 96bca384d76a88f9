#include "backend/APIClient.h"
#include "backend/EmbeddedSession.h"
#include "backend/NetworkSession.h"
#include "extraction/EventExtractor.h"
#include "model/AppError.h"
#include "server/BackendService.h"
#include "server/SqliteStore.h"
#include "server/ServerProcess.h"
#include "server/TempDir.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>

#include <QThread>

namespace plumcrest {
namespace {

using testing::runTask;
using testing::ServerProcess;
using testing::TempDir;

// A certificate authority and a server certificate for 127.0.0.1 signed by it, both ECDSA P-256.
struct TestCertificates {
    explicit TestCertificates(const std::filesystem::path& dir)
        : authority(dir / "ca.pem")
        , certificate(dir / "server.pem")
        , key(dir / "server.key")
    {
        const std::string d = dir.string();
        std::ofstream(dir / "server.ext") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                             "extendedKeyUsage=serverAuth\n"
                                             "basicConstraints=critical,CA:FALSE\n";
        const std::string commands =
            "cd " + d + " && "
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem"
            " -days 2 -subj '/CN=Plumcrest Test CA' -addext basicConstraints=critical,CA:TRUE"
            " -addext keyUsage=critical,keyCertSign,cRLSign && "
            "openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr"
            " -subj '/CN=127.0.0.1' && "
            "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2"
            " -extfile server.ext";
        if (std::system((commands + " >openssl.log 2>&1").c_str()) != 0) {
            throw std::runtime_error("openssl could not make the test certificates");
        }
    }

    std::filesystem::path authority, certificate, key;
};

double berlinNoon(std::chrono::year_month_day day)
{
    // Noon in Berlin in winter is 11:00 UTC.
    const auto instant = std::chrono::sys_days{day} + std::chrono::hours(11);
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count());
}

ReferenceClock clockAt(std::chrono::year_month_day day)
{
    const double now = berlinNoon(day);
    return ReferenceClock{[now] { return now; }, [] { return std::string("Europe/Berlin"); }};
}

std::string errorTextOf(QCoro::Task<TextConversionResponse> task)
{
    try {
        runTask(std::move(task));
    } catch (const AppError& error) {
        return error.errorDescription();
    }
    return "(no AppError)";
}

// The same client scenarios against both backends: plumcrest-server over HTTPS, and the
// in-process session the app uses by default.
class Backend : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "Server") {
            m_certificates = std::make_unique<TestCertificates>(m_dir.path());
            m_server = startServer({});
            m_session = std::make_shared<NetworkSession>(QString::fromStdString(m_certificates->authority.string()));
            m_baseUrl = serverUrl(*m_server);
        } else {
            m_session = std::make_shared<EmbeddedSession>(m_dir.path() / "data", extraction::extractEvent);
            m_baseUrl = QUrl("embedded://backend/functions/v1");
        }
    }

    std::unique_ptr<ServerProcess> startServer(std::vector<std::string> extra)
    {
        std::vector<std::string> arguments = {
            "--listen",     "127.0.0.1:0",
            "--tls-cert",   m_certificates->certificate.string(),
            "--tls-key",    m_certificates->key.string(),
            "--store",      "sqlite:" + (m_dir.path() / ("server" + std::to_string(m_servers++) + ".db")).string(),
            "--rate-per-key", "0",
            "--rate-per-address", "0",
        };
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return std::make_unique<ServerProcess>(arguments);
    }

    static QUrl serverUrl(const ServerProcess& server)
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/functions/v1").arg(server.port()));
    }

    APIClient client(std::chrono::year_month_day day, QUrl baseUrl = {})
    {
        return APIClient(m_session, baseUrl.isEmpty() ? m_baseUrl : baseUrl, clockAt(day));
    }

    TempDir m_dir;
    std::unique_ptr<TestCertificates> m_certificates;
    std::unique_ptr<ServerProcess> m_server;
    std::shared_ptr<HttpSession> m_session;
    QUrl m_baseUrl;
    int m_servers = 0;
};

using namespace std::chrono_literals;
constexpr std::chrono::year_month_day kWednesday{2026y / 12 / 16};
constexpr std::chrono::year_month_day kThursday{2026y / 12 / 17};
constexpr std::chrono::year_month_day kNextMonday{2026y / 12 / 21};

TEST_P(Backend, RegistersThenConvertsWithCountersForTheDayTheWeekAndInTotal)
{
    const auto key = runTask(client(kWednesday).registerInstall("1.0.0")).anonymizedKey;
    ASSERT_FALSE(key.empty());
    for (std::int64_t n = 1; n <= 3; ++n) {
        const auto answer = runTask(client(kWednesday).convertText("Lunch with Ana on Friday at noon", key));
        EXPECT_TRUE(answer.success);
        EXPECT_TRUE(answer.details);
        EXPECT_EQ(answer.conversionsToday, n);
        EXPECT_EQ(answer.conversionsThisWeek, n);
        EXPECT_EQ(answer.totalConversions, n);
    }
    const auto nextDay = runTask(client(kThursday).convertText("Dentist tomorrow 9:30", key));
    EXPECT_EQ(nextDay.conversionsToday, 1);
    EXPECT_EQ(nextDay.conversionsThisWeek, 4);
    EXPECT_EQ(nextDay.totalConversions, 4);
    const auto nextWeek = runTask(client(kNextMonday).convertText("Standup at 10", key));
    EXPECT_EQ(nextWeek.conversionsToday, 1);
    EXPECT_EQ(nextWeek.conversionsThisWeek, 1);
    EXPECT_EQ(nextWeek.totalConversions, 5);
}

TEST_P(Backend, AForgedKeyIsRefusedWithTheRegistrationText)
{
    const auto key = runTask(client(kWednesday).registerInstall("1.0.0")).anonymizedKey;
    std::string forged = key;
    forged.back() = forged.back() == '0' ? '1' : '0';
    EXPECT_EQ(errorTextOf(client(kWednesday).convertText("Lunch", forged)),
              "This install is not registered with this server. Press the shortcut again to register anew.");
}

TEST_P(Backend, AnEmptyTextFailsWithTheBackendsAdvice)
{
    const auto key = runTask(client(kWednesday).registerInstall("1.0.0")).anonymizedKey;
    EXPECT_EQ(errorTextOf(client(kWednesday).convertText(" \n ", key)), std::string(server::answers::kEmptyText));
}

TEST_P(Backend, ATextOverTheLimitFailsWithTheTooLongText)
{
    const auto key = runTask(client(kWednesday).registerInstall("1.0.0")).anonymizedKey;
    EXPECT_EQ(errorTextOf(client(kWednesday).convertText(std::string(40000, 'a'), key)),
              std::string(server::answers::kTextTooLong));
}

INSTANTIATE_TEST_SUITE_P(Both, Backend, ::testing::Values("Server", "Embedded"),
                         [](const auto& parameter) { return parameter.param; });

class ServerLimits : public Backend {};

TEST_P(ServerLimits, ABodyOverTheServersLimitFailsWithThe413Text)
{
    auto limited = startServer({"--max-body", "4096"});
    const QUrl url = serverUrl(*limited);
    const auto key = runTask(client(kWednesday, url).registerInstall("1.0.0")).anonymizedKey;
    EXPECT_EQ(errorTextOf(client(kWednesday, url).convertText(std::string(5000, 'a'), key)),
              "The request is too large for this server. Select a shorter text and press the shortcut again.");
    EXPECT_TRUE(runTask(client(kWednesday, url).convertText("Lunch at noon", key)).success);
}

TEST_P(ServerLimits, TooManyConversionsFailWithThe429Text)
{
    auto limited = startServer({"--rate-per-key", "2"});
    const QUrl url = serverUrl(*limited);
    const auto key = runTask(client(kWednesday, url).registerInstall("1.0.0")).anonymizedKey;
    EXPECT_TRUE(runTask(client(kWednesday, url).convertText("Lunch at noon", key)).success);
    EXPECT_TRUE(runTask(client(kWednesday, url).convertText("Lunch at noon", key)).success);
    EXPECT_EQ(errorTextOf(client(kWednesday, url).convertText("Lunch at noon", key)),
              "Too many requests in a short time. Wait a minute, then press the shortcut again.");
}

INSTANTIATE_TEST_SUITE_P(Https, ServerLimits, ::testing::Values("Server"),
                         [](const auto& parameter) { return parameter.param; });

TEST_P(ServerLimits, SpeaksTls12AndNewerOnly)
{
    const auto handshake = [&](const std::string& version) {
        const std::string command = "openssl s_client -connect 127.0.0.1:" + std::to_string(m_server->port()) + " " +
                                    version + " -CAfile " + m_certificates->authority.string() +
                                    " -verify_return_error </dev/null >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    };
    EXPECT_TRUE(handshake("-tls1_3"));
    EXPECT_TRUE(handshake("-tls1_2"));
    EXPECT_FALSE(handshake("-tls1_1 -cipher DEFAULT@SECLEVEL=0"));
    EXPECT_FALSE(handshake("-tls1_2 -cipher ECDHE-ECDSA-AES128-SHA")) << "a CBC suite outside the intermediate list";
}

TEST(EmbeddedSession, AnswersLikeTheServerAndResumesOnTheAwaitingThread)
{
    TempDir dir;
    auto session = std::make_shared<EmbeddedSession>(dir.path(), extraction::extractEvent);
    const auto exchange = [&](QByteArray method, QString path, QByteArray contentType, QByteArray body) {
        HttpRequest request;
        request.url = QUrl("embedded://backend" + path);
        request.method = std::move(method);
        request.headers = {{"Content-Type", std::move(contentType)}};
        request.body = std::move(body);
        return runTask(session->send(std::move(request)));
    };
    const QByteArray install = R"({"browser":"Linux App","extension_version":"1.0.0"})";
    const struct {
        QByteArray method;
        QString path;
        QByteArray contentType, body;
        int status;
        std::string_view text;
    } cases[] = {
        {"GET", "/functions/v1/on-install", "application/json", "", 405, server::answers::kMethodNotAllowed},
        {"POST", "/functions/v1/on-install", "text/plain", install, 415, server::answers::kNotJson},
        {"POST", "/functions/v1/elsewhere", "application/json", install, 404, server::answers::kUnknownFunction},
        {"POST", "/functions/v1/on-install", "application/json", QByteArray(140000, ' '), 413,
         server::answers::kBodyTooLarge},
    };
    for (const auto& c : cases) {
        const auto response = exchange(c.method, c.path, c.contentType, c.body);
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.body.toStdString(), c.text);
    }

    QThread* awaiting = QThread::currentThread();
    QThread* resumed = nullptr;
    HttpRequest request;
    request.url = QUrl("embedded://backend/functions/v1/on-install");
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = install;
    const auto answer = runTask([](std::shared_ptr<EmbeddedSession> s, HttpRequest r, QThread** where) -> QCoro::Task<HttpResponse> {
        auto response = co_await s->send(std::move(r));
        *where = QThread::currentThread();
        co_return response;
    }(session, request, &resumed));
    EXPECT_EQ(answer.statusCode, 200);
    EXPECT_EQ(resumed, awaiting);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "plumcrest.db"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "secret"));
}

TEST(EmbeddedSession, AnUnusableDataFolderIsA500NamingIt)
{
    TempDir dir;
    const auto blocked = dir.path() / "file";
    std::ofstream(blocked) << "not a folder";
    EmbeddedSession session(blocked / "plumcrest", extraction::extractEvent);
    HttpRequest request;
    request.url = QUrl("embedded://backend/functions/v1/on-install");
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = R"({"browser":"Linux App","extension_version":"1.0.0"})";
    const auto response = runTask(session.send(request));
    EXPECT_EQ(response.statusCode, 500);
    EXPECT_TRUE(response.body.startsWith("The built-in backend cannot use its data folder "));
    EXPECT_FALSE(response.body.contains('\n'));
}

// The app's first start often comes with several command-line runs at once: each opens the fresh
// data folder's store while the others create it, switch it to write-ahead logging and migrate it.
TEST(EmbeddedSession, ConcurrentFirstUsesOfAFreshDataFolderAllOpenTheStore)
{
    constexpr int kRounds = 6;
    constexpr int kUses = 50;
    int failures = 0;
    std::string lastFailure;
    for (int round = 0; round < kRounds; ++round) {
        TempDir dir;
        std::latch start(kUses);
        std::mutex mutex;
        std::vector<std::thread> uses;
        for (int i = 0; i < kUses; ++i) {
            uses.emplace_back([&] {
                start.arrive_and_wait();
                try {
                    server::SqliteStore store(dir.path() / "plumcrest.db", 2);
                } catch (const std::exception& error) {
                    std::lock_guard lock(mutex);
                    ++failures;
                    lastFailure = error.what();
                }
            });
        }
        for (auto& use : uses) {
            use.join();
        }
    }
    EXPECT_EQ(failures, 0) << lastFailure;
}

}  // namespace
}  // namespace plumcrest
