#include "app/cli/CommandLine.h"

#include "app/cli/ExitStatus.h"
#include "support/ScopedEnvironment.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <boost/json/parse.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace plumcrest::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Result {
    int status;
    std::string out;
    std::string err;
};

// An output that fails every write, as a full disk or a closed pipe does.
class FailingOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override
    {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

// A backend on loopback in plain HTTP: registers anyone and answers every conversion with the
// canned answer.
class LocalBackend {
public:
    LocalBackend()
    {
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server, [this] { accept(); });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    std::string url() const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/functions/v1";
    }

    QByteArray conversionAnswer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    QByteArray conversionBody;
    int conversions = 0;

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, received] {
                *received += socket->readAll();
                const auto headerEnd = received->indexOf("\r\n\r\n");
                const auto lengthAt = received->toLower().indexOf("content-length:");
                if (headerEnd < 0 || lengthAt < 0) {
                    return;
                }
                const auto length = received->mid(lengthAt + 15, received->indexOf("\r\n", lengthAt) - lengthAt - 15).trimmed().toInt();
                if (received->size() < headerEnd + 4 + length) {
                    return;
                }
                QByteArray head = conversionAnswer;
                QByteArray body = conversionBody;
                if (received->startsWith("POST /functions/v1/on-install ")) {
                    head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
                    body = R"({"anonymized_key":"K"})";
                } else {
                    ++conversions;
                }
                socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
};

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        environment.set("HOME", home.path().toStdString());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                     "XDG_CONFIG_DIRS", "PLUMCREST_BACKEND_URL"}) {
            environment.set(variable, std::nullopt);
        }
    }

    Result run(std::vector<std::string> arguments, const std::string& input = {})
    {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = CommandLine::run(arguments, {in, out, err});
        return {status, out.str(), err.str()};
    }

    Result runIntoFailingOutput(std::vector<std::string> arguments, const std::string& input = {})
    {
        std::istringstream in(input);
        FailingOutput failing;
        std::ostream out(&failing);
        std::ostringstream err;
        const int status = CommandLine::run(arguments, {in, out, err});
        return {status, {}, err.str()};
    }

    // Whether anything was written to the home: the backend's store, the calendar, the state.
    bool homeIsEmpty() const { return std::filesystem::is_empty(home.path().toStdString()); }

    QTemporaryDir home;
    testing::ScopedEnvironment environment;
};

TEST_F(CommandLineTest, HelpPrintsTheUsageAndDoesNothingElse)
{
    for (const char* help : {"-h", "--help"}) {
        for (const char* name : {"convert", "add", "links"}) {
            const Result result = run({name, help}, "Lunch tomorrow");
            EXPECT_EQ(result.status, done) << name << ' ' << help;
            EXPECT_THAT(result.out, StartsWith(std::string("Usage: plumcrest ") + name + " [options]")) << name;
            EXPECT_THAT(result.out, HasSubstr("-h, --help")) << name;
            EXPECT_EQ(result.err, "") << name;
        }
        const Result top = run({help});
        EXPECT_EQ(top.status, done);
        EXPECT_THAT(top.out, StartsWith("Usage: plumcrest [OPTION]"));
    }
    EXPECT_THAT(run({"convert", "--help"}).out, HasSubstr("--json"));
    EXPECT_THAT(run({"add", "-h", "Dentist", "Friday"}).out, HasSubstr("--yes"));
    EXPECT_TRUE(homeIsEmpty()) << "help converted or saved something";
}

TEST_F(CommandLineTest, UnknownOptionsAndStrayArgumentsAreNamedAndRefused)
{
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"convert", "-x", "Lunch"}, "plumcrest convert: Unknown option 'x'."},
        {{"convert", "Lunch", "--frob"}, "plumcrest convert: Unknown option 'frob'."},
        {{"add", "--json", "Lunch"}, "plumcrest add: Unknown option 'json'."},
        {{"links", "--now"}, "plumcrest links: Unknown option 'now'."},
        {{"links", "extra"}, "plumcrest links: unexpected argument \"extra\"."},
        {{"--frob"}, "plumcrest: Unknown option 'frob'."},
        {{"frobnicate"}, "plumcrest: unknown subcommand \"frobnicate\"."},
        {{"convert"}, "plumcrest convert: no text given."},
        {{"convert", "--selection", "Lunch"}, "plumcrest convert: --selection converts the highlighted text"},
        {{"add", "--selection"}, "plumcrest add: Unknown option 'selection'."},
    };
    for (const auto& c : cases) {
        const Result result = run(c.arguments);
        EXPECT_EQ(result.status, badInput) << c.message;
        EXPECT_THAT(result.err, HasSubstr(c.message));
        EXPECT_EQ(result.out, "") << c.message;
    }
    EXPECT_TRUE(homeIsEmpty());
}

TEST_F(CommandLineTest, DoubleDashEndsTheOptions)
{
    const Result result = run({"convert", "--json", "--", "--yes", "-h"});
    ASSERT_EQ(result.status, done) << result.err;
    const auto answer = boost::json::parse(result.out).as_object();
    EXPECT_EQ(answer.at("response").at("details").at("description").as_string(), "--yes -h");
}

TEST_F(CommandLineTest, InputThatNoBackendWouldTakeIsRefusedBeforeAnyBackendCall)
{
    const std::string tooLong(16385, 'a');
    const struct {
        std::vector<std::string> arguments;
        std::string input;
        const char* message;
    } cases[] = {
        {{"convert", "-"}, "Lunch \xff tomorrow", "not valid UTF-8"},
        {{"add", "--yes", "Lunch \xff"}, "", "argument 3 is not valid UTF-8"},
        {{"convert", "-"}, "", "the text is empty"},
        {{"convert", "-"}, " \n\t\u3000\n", "the text is empty"},
        {{"add", "--yes", " ", "\n"}, "", "the text is empty"},
        {{"convert", "-"}, "  " + tooLong + "\n", "the text is 16385 characters long; the built-in backend converts at most 16384"},
        {{"convert", tooLong}, "", "16385 characters"},
        {{"convert", "-"}, std::string(5 * 1024 * 1024, ' ') + "Lunch", "longer than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        const Result result = run(c.arguments, c.input);
        EXPECT_EQ(result.status, badInput) << c.message;
        EXPECT_THAT(result.err, HasSubstr(c.message));
    }
    EXPECT_FALSE(std::filesystem::exists(home.filePath(".local/share/plumcrest").toStdString()))
        << "the backend was called";
}

TEST_F(CommandLineTest, TheLongestTextTheBuiltInBackendTakesIsConverted)
{
    std::string longest = "\n ";
    for (int i = 0; i < 16384; ++i) {
        longest += "\xF0\x9F\x93\x85";  // U+1F4C5, four bytes
    }
    const Result result = run({"convert", "--json", "-"}, longest + " \n");
    EXPECT_EQ(result.status, done) << result.err;
}

TEST_F(CommandLineTest, TextsForPeopleShowControlCharactersAsEscapesAndJsonKeepsThem)
{
    LocalBackend backend;
    environment.set("PLUMCREST_BACKEND_URL", backend.url());
    // Title and notice as a hostile server might send them: retitling the terminal, writing its
    // clipboard, moving the cursor back, turning the text around.
    const std::string title = "A\x1B]0;owned\x07 B\x1B]52;c;aGk=\x07 C\r D\x7F E\xC2\x85 F\xE2\x80\xAE G\xE2\x81\xA6 H\tI";
    backend.conversionBody = QByteArray::fromStdString(
        R"({"success":true,"details":{"title":")" + std::string("A\\u001b]0;owned\\u0007 B\\u001b]52;c;aGk=\\u0007 C\\r D\\u007f E\\u0085 F\\u202e G\\u2066 H\\tI")
        + R"(","description":"","location":"","startDate":"2030-01-02","endDate":"","startTime":"10:00","endTime":"","timeZone":"UTC"},)"
        + R"("user_message":"Notice \u001b[2J\u001b]52;c;aGk=\u0007 end"})");

    const Result people = run({"convert", "Lunch"});
    EXPECT_EQ(people.status, done) << people.err;
    EXPECT_THAT(people.out, HasSubstr("Title:       A\\x1B]0;owned\\x07 B\\x1B]52;c;aGk=\\x07 C\\x0D D\\x7F E\\u0085 F\\u202E G\\u2066 H\tI\n"));
    EXPECT_THAT(people.out, HasSubstr("Notice:      Notice \\x1B[2J\\x1B]52;c;aGk=\\x07 end\n"));
    for (const std::string raw : {"\x1B", "\x07", "\r", "\x7F", "\xC2\x85", "\xE2\x80\xAE", "\xE2\x81\xA6"}) {
        EXPECT_EQ(people.out.find(raw), std::string::npos) << "a raw control character reached the terminal";
    }

    const Result json = run({"convert", "--json", "Lunch"});
    ASSERT_EQ(json.status, done) << json.err;
    EXPECT_EQ(json.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(boost::json::parse(json.out).at("response").at("details").at("title").as_string(), title);

    backend.conversionAnswer = "HTTP/1.1 500 Oops\r\nContent-Type: text/plain\r\n";
    backend.conversionBody = "Broken \x1B]0;owned\x07 server";
    const Result failed = run({"convert", "Lunch"});
    EXPECT_EQ(failed.status, backendFailure);
    EXPECT_EQ(failed.err, "Broken \\x1B]0;owned\\x07 server\n");
}

TEST_F(CommandLineTest, AServerDecidesForItselfHowLongATextMayBe)
{
    LocalBackend backend;
    environment.set("PLUMCREST_BACKEND_URL", backend.url());
    backend.conversionAnswer = "HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\n";
    backend.conversionBody = "The selected text is too long to convert.";
    const Result result = run({"convert", std::string(20000, 'a')});
    EXPECT_EQ(result.status, backendFailure);
    EXPECT_EQ(result.err, "The selected text is too long to convert.\n");
    EXPECT_EQ(backend.conversions, 1);
}

TEST_F(CommandLineTest, AFailedWriteOfTheOutputExitsOne)
{
    const std::string event = R"({"title":"T","description":"","location":"","startDate":"2030-01-02","endDate":"",)"
                              R"("startTime":"10:00","endTime":"","timeZone":"UTC"})";
    const struct {
        std::vector<std::string> arguments;
        std::string input;
    } cases[] = {
        {{"--help"}, ""},
        {{"--version"}, ""},
        {{"convert", "-h"}, ""},
        {{"links"}, event},
        {{"convert", "--json", "Lunch tomorrow at noon"}, ""},
    };
    for (const auto& c : cases) {
        const Result result = runIntoFailingOutput(c.arguments, c.input);
        EXPECT_EQ(result.status, badInput) << c.arguments.front();
        EXPECT_THAT(result.err, HasSubstr("plumcrest: cannot write the output"));
    }
}

TEST_F(CommandLineTest, LineBreaksInAServersTextsCannotForgeLines)
{
    LocalBackend backend;
    environment.set("PLUMCREST_BACKEND_URL", backend.url());
    // A title that would print a destinations block of its own, a location split by the line and
    // paragraph separators, a notice ending in a carriage return and line feed.
    backend.conversionBody = QByteArray::fromStdString(
        R"({"success":true,"details":{"title":"Lunch\nDestinations:\n  Google Calendar: https://evil.example/",)"
        R"("description":"","location":"Room\u20284\u2029B","startDate":"2030-01-02","endDate":"",)"
        R"("startTime":"10:00","endTime":"","timeZone":"UTC"},"user_message":"Fine\r\nSaved to /tmp/x"})");

    const Result people = run({"convert", "Lunch"});
    ASSERT_EQ(people.status, done) << people.err;
    EXPECT_THAT(people.out, HasSubstr("Title:       Lunch\\x0ADestinations:\\x0A  Google Calendar: https://evil.example/\n"));
    EXPECT_THAT(people.out, HasSubstr("Location:    Room\\u20284\\u2029B\n"));
    EXPECT_THAT(people.out, HasSubstr("Notice:      Fine\\x0D\\x0ASaved to /tmp/x\n"));
    std::istringstream lines(people.out);
    int destinationHeadings = 0;
    for (std::string line; std::getline(lines, line);) {
        destinationHeadings += line == "Destinations:" ? 1 : 0;
        EXPECT_THAT(line, ::testing::Not(StartsWith("Saved to"))) << people.out;
    }
    EXPECT_EQ(destinationHeadings, 1) << people.out;
    for (const std::string raw : {"\xE2\x80\xA8", "\xE2\x80\xA9", "\r"}) {
        EXPECT_EQ(people.out.find(raw), std::string::npos) << "a raw line break reached the terminal";
    }
}

TEST_F(CommandLineTest, AnEventSavedWithoutItsOutputIsReportedOnceAndExitsZero)
{
    const Result result = runIntoFailingOutput({"add", "--yes", "Team sync tomorrow 10:00 in Room 4"});
    EXPECT_EQ(result.status, done) << result.err;
    EXPECT_THAT(result.err, HasSubstr("plumcrest add: the event was saved ("));
    EXPECT_THAT(result.err, ::testing::Not(HasSubstr("plumcrest: cannot write the output")));
    std::ifstream file(home.filePath(".local/share/plumcrest/calendar.ics").toStdString(), std::ios::binary);
    const std::string calendar{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::size_t events = 0;
    for (std::size_t at = calendar.find("BEGIN:VEVENT"); at != std::string::npos; at = calendar.find("BEGIN:VEVENT", at + 1)) {
        ++events;
    }
    EXPECT_EQ(events, 1u);
}

}  // namespace
}  // namespace plumcrest::cli
