#include "platform/linux/IcsCalendarStore.h"

#include "CommandOutput.h"
#include "model/PlatformFailure.h"
#include "support/OffscreenApplication.h"
#include "support/ScopedTranslation.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plumcrest {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;
using namespace std::string_literals;

constexpr double kSummerMorning = 1782892800000.0;  // 2026-07-01T08:00:00Z
constexpr double kWinterMorning = 1768467600000.0;  // 2026-01-15T09:00:00Z
constexpr double kHour = 3600000.0;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// The file as python3-icalendar reads it (see read_ics.py).
json::object readWithIcalendar(const fs::path& file)
{
    const auto output = testing::commandOutput("/usr/bin/python3 " PLUMCREST_ICS_READER " '" + file.string() + "'");
    EXPECT_TRUE(output) << "the reader failed on " << file;
    return output ? json::parse(*output).as_object() : json::object();
}

std::string str(const json::value& value)
{
    return value.is_string() ? json::value_to<std::string>(value) : "<" + json::serialize(value) + ">";
}

CalendarEvent event(std::string title, std::string zone, double start, double end)
{
    CalendarEvent e;
    e.title = std::move(title);
    e.location = "Room 4";
    e.notes = "Agenda";
    e.startDate = start;
    e.endDate = end;
    e.timeZone = std::move(zone);
    return e;
}

class IcsCalendarStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "plumcrest-calendar-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_paths = {m_folder / "data" / "calendar.ics", m_folder / "data" / "calendar-consent"};
    }

    void TearDown() override { fs::remove_all(m_folder); }

    IcsCalendarStore store(std::optional<bool> answer = true)
    {
        return IcsCalendarStore(
            [this, answer] {
                ++m_prompts;
                return answer;
            },
            m_paths);
    }

    IcsCalendarStore grantedStore()
    {
        IcsCalendarStore granted = store(true);
        granted.requestAccess([](bool, std::optional<std::string>) {});
        EXPECT_EQ(granted.access(), CalendarAccess::allowed);
        return granted;
    }

    struct Answer {
        bool granted = false;
        std::optional<std::string> error;
        int calls = 0;
    };

    static Answer request(IcsCalendarStore& s)
    {
        Answer answer;
        s.requestAccess([&](bool granted, std::optional<std::string> error) {
            answer.granted = granted;
            answer.error = std::move(error);
            ++answer.calls;
        });
        return answer;
    }

    std::set<std::string> folderEntries() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_paths.calendarFile.parent_path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    fs::path m_folder;
    IcsCalendarStore::Paths m_paths;
    int m_prompts = 0;
};

TEST_F(IcsCalendarStoreTest, TheFileIsOfferedAsACalendarNamedInTheUsersLanguage)
{
    testing::offscreenApplication();
    EXPECT_EQ(store().calendars().at(0).name, "Calendar file (calendar.ics)");
    const std::pair<const char*, const char*> cases[] = {
        {"de", "Kalenderdatei (calendar.ics)"},
        {"fr", "Fichier d\u2019agenda (calendar.ics)"},
        {"es", "Archivo de calendario (calendar.ics)"},
    };
    for (const auto& [language, name] : cases) {
        const testing::ScopedTranslation translation(QString::fromLatin1(language));
        ASSERT_TRUE(translation.loaded()) << language;
        EXPECT_EQ(store().calendars().at(0).name, name) << language;
    }
}

TEST_F(IcsCalendarStoreTest, AllowIsAskedOnceAndRemembered)
{
    IcsCalendarStore s = store(true);
    EXPECT_EQ(s.access(), CalendarAccess::notAsked);
    EXPECT_EQ(m_prompts, 0);

    const Answer first = request(s);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.granted);
    EXPECT_FALSE(first.error);
    EXPECT_EQ(s.access(), CalendarAccess::allowed);

    EXPECT_TRUE(request(s).granted);
    IcsCalendarStore later = store(false);
    EXPECT_EQ(later.access(), CalendarAccess::allowed);
    EXPECT_TRUE(request(later).granted);
    EXPECT_EQ(m_prompts, 1);
}

TEST_F(IcsCalendarStoreTest, DontAllowIsRememberedAsDenied)
{
    IcsCalendarStore s = store(false);
    const Answer first = request(s);
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(first.granted);
    EXPECT_FALSE(first.error);
    EXPECT_EQ(s.access(), CalendarAccess::denied);

    IcsCalendarStore later = store(true);
    EXPECT_FALSE(request(later).granted);
    EXPECT_EQ(later.access(), CalendarAccess::denied);
    EXPECT_EQ(m_prompts, 1);
}

TEST_F(IcsCalendarStoreTest, ADismissedQuestionRecordsNothingAndIsAskedAgain)
{
    IcsCalendarStore s = store(std::nullopt);
    EXPECT_FALSE(request(s).granted);
    EXPECT_EQ(s.access(), CalendarAccess::notAsked);
    EXPECT_FALSE(fs::exists(m_paths.consentFile));
    request(s);
    EXPECT_EQ(m_prompts, 2);
}

TEST_F(IcsCalendarStoreTest, APromptThatCannotAskFailsTheRequestAndRecordsNothing)
{
    IcsCalendarStore s([]() -> std::optional<bool> { throw PlatformFailure("No terminal to ask; pass --yes."); },
                       m_paths);
    const Answer answer = request(s);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.granted);
    EXPECT_EQ(answer.error, "No terminal to ask; pass --yes.");
    EXPECT_EQ(s.access(), CalendarAccess::notAsked);
    EXPECT_FALSE(fs::exists(m_paths.consentFile));
}

TEST_F(IcsCalendarStoreTest, ARefusalCanBeUndoneByAskingAgain)
{
    IcsCalendarStore s = store(false);
    request(s);
    ASSERT_EQ(s.access(), CalendarAccess::denied);

    CalendarConsent consent(m_paths.consentFile);
    EXPECT_EQ(consent.ask([] { return std::optional<bool>(); }), CalendarConsent::Answer::denied);
    EXPECT_EQ(s.access(), CalendarAccess::denied);
    EXPECT_EQ(consent.ask([] { return std::optional<bool>(true); }), CalendarConsent::Answer::granted);
    EXPECT_EQ(s.access(), CalendarAccess::allowed);
    EXPECT_TRUE(request(s).granted);
}

TEST_F(IcsCalendarStoreTest, AnAnswerThatCannotBeRecordedFailsTheRequest)
{
    fs::create_directories(m_folder / "blocked");
    writeFile(m_folder / "blocked" / "file", "");
    IcsCalendarStore s([] { return std::optional<bool>(true); },
                       {m_paths.calendarFile, m_folder / "blocked" / "file" / "calendar-consent"});
    const Answer answer = request(s);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.granted);
    ASSERT_TRUE(answer.error);
    EXPECT_THAT(*answer.error, ::testing::HasSubstr("blocked/file"));
    EXPECT_EQ(s.access(), CalendarAccess::notAsked);
}

TEST_F(IcsCalendarStoreTest, AnUnreadableConsentFileIsNotDetermined)
{
    fs::create_directories(m_paths.consentFile.parent_path());
    writeFile(m_paths.consentFile, "yes please\n");
    EXPECT_EQ(store().access(), CalendarAccess::notAsked);
}

TEST_F(IcsCalendarStoreTest, SavingWithoutConsentFailsAndWritesNothing)
{
    IcsCalendarStore s = store(false);
    EXPECT_THROW(s.save(event("x", "UTC", kSummerMorning, kSummerMorning + kHour)), PlatformFailure);
    request(s);
    EXPECT_THROW(s.save(event("x", "UTC", kSummerMorning, kSummerMorning + kHour)), PlatformFailure);
    EXPECT_FALSE(fs::exists(m_paths.calendarFile));
}

TEST_F(IcsCalendarStoreTest, DefaultPathsFollowXdgDataHome)
{
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    const IcsCalendarStore::Paths paths = IcsCalendarStore::defaultPaths();
    previous ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(paths.calendarFile, m_folder / "plumcrest" / "calendar.ics");
    EXPECT_EQ(paths.consentFile.parent_path(), paths.calendarFile.parent_path());
    EXPECT_EQ(store().targetCalendarName(), "calendar.ics");
}

TEST_F(IcsCalendarStoreTest, AnIndependentParserReadsBackInstantsZonesAndTexts)
{
    IcsCalendarStore s = grantedStore();
    const std::string nastyTitle = "Sync\nline two, with; a comma\\semicolon END:VEVENT\nBEGIN:VEVENT";
    CalendarEvent berlin = event(nastyTitle, "Europe/Berlin", kSummerMorning, kSummerMorning + 1.5 * kHour);
    berlin.location = "Caf\xC3\xA9 M\xC3\xBC" "ller; 2nd floor, room \"4\"";
    berlin.notes = std::string(40, 'x') + " \xF0\x9F\x93\x85 " + "long notes that fold over several lines, "
        "with \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 accents\nand a second line";
    s.save(berlin);
    s.save(event("Winter call", "America/New_York", kWinterMorning, kWinterMorning + kHour));
    CalendarEvent utc = event("Empty fields", "UTC", kSummerMorning, kSummerMorning + kHour);
    utc.location.clear();
    utc.notes.clear();
    s.save(utc);

    const json::object read = readWithIcalendar(m_paths.calendarFile);
    ASSERT_TRUE(read.contains("events"));
    const json::array& events = read.at("events").as_array();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(read.at("timezones"), json::value(json::array{"America/New_York", "Europe/Berlin"}));

    const json::object& first = events[0].as_object();
    EXPECT_EQ(str(first.at("SUMMARY")), nastyTitle);
    EXPECT_EQ(str(first.at("LOCATION")), berlin.location);
    EXPECT_EQ(str(first.at("DESCRIPTION")), berlin.notes);
    EXPECT_EQ(str(first.at("DTSTART")), "2026-07-01T08:00:00Z");
    EXPECT_EQ(str(first.at("DTEND")), "2026-07-01T09:30:00Z");
    EXPECT_EQ(str(first.at("DTSTART_VTIMEZONE")), "2026-07-01T08:00:00Z");
    EXPECT_EQ(str(first.at("DTEND_VTIMEZONE")), "2026-07-01T09:30:00Z");
    EXPECT_EQ(str(first.at("DTSTART_TZID")), "Europe/Berlin");
    EXPECT_EQ(str(first.at("DTEND_TZID")), "Europe/Berlin");

    const json::object& second = events[1].as_object();
    EXPECT_EQ(str(second.at("SUMMARY")), "Winter call");
    EXPECT_EQ(str(second.at("DTSTART")), "2026-01-15T09:00:00Z");
    EXPECT_EQ(str(second.at("DTEND")), "2026-01-15T10:00:00Z");
    EXPECT_EQ(str(second.at("DTSTART_VTIMEZONE")), "2026-01-15T09:00:00Z");
    EXPECT_EQ(str(second.at("DTSTART_TZID")), "America/New_York");

    const json::object& third = events[2].as_object();
    EXPECT_EQ(str(third.at("DTSTART")), "2026-07-01T08:00:00Z");
    EXPECT_TRUE(third.at("DTSTART_TZID").is_null());
    EXPECT_TRUE(third.at("LOCATION").is_null());
    EXPECT_TRUE(third.at("DESCRIPTION").is_null());

    std::set<std::string> uids;
    for (const json::value& each : events) {
        uids.insert(json::value_to<std::string>(each.at("UID")));
    }
    EXPECT_EQ(uids.size(), 3u);
}

TEST_F(IcsCalendarStoreTest, ProcessesAndThreadsSavingAtOnceLoseNothing)
{
    grantedStore();
    constexpr int kProcesses = 4;
    constexpr int kThreads = 4;
    constexpr int kEventsEach = 8;

    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 0;
            try {
                IcsCalendarStore s([] { return std::optional<bool>(); }, m_paths);
                for (int e = 0; e < kEventsEach; ++e) {
                    s.save(event("process " + std::to_string(p) + " event " + std::to_string(e), "Europe/Berlin",
                                 kSummerMorning + e * kHour, kSummerMorning + (e + 1) * kHour));
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(child);
    }

    IcsCalendarStore shared = store();
    std::vector<std::thread> threads;
    std::atomic<int> failures = 0;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int e = 0; e < kEventsEach; ++e) {
                try {
                    shared.save(event("thread " + std::to_string(t) + " event " + std::to_string(e),
                                      "America/New_York", kWinterMorning, kWinterMorning + kHour));
                } catch (...) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const pid_t child : children) {
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(failures, 0);

    const json::object read = readWithIcalendar(m_paths.calendarFile);
    ASSERT_TRUE(read.contains("events"));
    std::set<std::string> titles;
    std::set<std::string> uids;
    for (const json::value& each : read.at("events").as_array()) {
        titles.insert(json::value_to<std::string>(each.at("SUMMARY")));
        uids.insert(json::value_to<std::string>(each.at("UID")));
    }
    EXPECT_EQ(read.at("events").as_array().size(), std::size_t{(kProcesses + kThreads) * kEventsEach});
    EXPECT_EQ(titles.size(), std::size_t{(kProcesses + kThreads) * kEventsEach});
    EXPECT_EQ(uids.size(), titles.size());
    EXPECT_TRUE(titles.count("process 3 event 7") && titles.count("thread 0 event 0"));
    EXPECT_EQ(read.at("timezones"), json::value(json::array{"America/New_York", "Europe/Berlin"}));
}

TEST_F(IcsCalendarStoreTest, AFailedWriteLeavesTheOldFileByteIdentical)
{
    IcsCalendarStore s = grantedStore();
    s.save(event("kept", "Europe/Berlin", kSummerMorning, kSummerMorning + kHour));
    const std::string before = readFile(m_paths.calendarFile);
    const std::set<std::string> entriesBefore = folderEntries();

    // The file-size limit makes the write of the longer new content fail half-way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = before.size() + 100;
        const rlimit fileSize{limit, limit};
        int status = 2;
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) == 0) {
            CalendarEvent big = event("lost", "Europe/Berlin", kSummerMorning, kSummerMorning + kHour);
            big.notes = std::string(8000, 'n');
            try {
                IcsCalendarStore([] { return std::optional<bool>(); }, m_paths).save(big);
                status = 1;
            } catch (const PlatformFailure&) {
                status = 0;
            } catch (...) {
                status = 3;
            }
        }
        ::_exit(status);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save succeeded, 2: no limit, 3: another exception";
    EXPECT_EQ(readFile(m_paths.calendarFile), before);
    EXPECT_EQ(folderEntries(), entriesBefore);
}

TEST_F(IcsCalendarStoreTest, AFileThatIsNotACalendarIsNeitherReplacedNorChanged)
{
    IcsCalendarStore s = grantedStore();
    for (const std::string& content : {"my notes, not a calendar\n"s,
                                      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:soon\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"s,
                                      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\nmore notes\r\n"s,
                                      // Read by libical's rules, the calendar ends at the stray END:VEVENT, so an
                                      // event added before the last line would be outside it.
                                      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nBEGIN:VALARM\r\n"
                                      "END:VEVENT\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"s}) {
        writeFile(m_paths.calendarFile, content);
        try {
            s.save(event("x", "UTC", kSummerMorning, kSummerMorning + kHour));
            ADD_FAILURE() << "saved into " << content;
        } catch (const PlatformFailure& failure) {
            EXPECT_THAT(failure.description(), ::testing::HasSubstr(m_paths.calendarFile.string()));
        }
        EXPECT_EQ(readFile(m_paths.calendarFile), content);
    }
}

TEST_F(IcsCalendarStoreTest, AFileAnotherProgramWroteKeepsEveryComponent)
{
    IcsCalendarStore s = grantedStore();
    // Long lines left unfolded, CRLF and LF mixed, a to-do, an alarm and properties of its own.
    const std::string longText(300, 'w');
    const std::string written = "BEGIN:VCALENDAR\r\nVERSION:2.0\nPRODID:-//Other//Other 1.0//EN\r\n"
                                "X-WR-CALNAME:Family\n"
                                "BEGIN:VTODO\r\nUID:todo-1\nSUMMARY:Buy milk\\, bread\r\nDESCRIPTION:" + longText + "\n"
                                "PRIORITY:1\r\nCATEGORIES:home,errands\nEND:VTODO\n"
                                "BEGIN:VEVENT\r\nUID:ev-1\r\nDTSTAMP:20260101T000000Z\nDTSTART:20260301T100000Z\n"
                                "DTEND:20260301T110000Z\r\nSUMMARY:Theirs\nX-OTHER-FLAG;X-P=1:yes\r\n"
                                "RRULE:FREQ=WEEKLY;COUNT=3\n"
                                "BEGIN:VALARM\r\nACTION:DISPLAY\nDESCRIPTION:Soon\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
                                "END:VEVENT\nEND:VCALENDAR\n";
    fs::create_directories(m_paths.calendarFile.parent_path());
    writeFile(m_paths.calendarFile, written);
    const json::array before = readWithIcalendar(m_paths.calendarFile).at("components").as_array();
    ASSERT_EQ(before.size(), 3u);

    s.save(event("Ours", "Europe/Berlin", kSummerMorning, kSummerMorning + kHour));

    const json::object after = readWithIcalendar(m_paths.calendarFile);
    const json::array& components = after.at("components").as_array();
    for (const json::value& component : before) {
        EXPECT_NE(std::find(components.begin(), components.end(), component), components.end())
            << component << "\nnot in " << json::serialize(components);
    }
    ASSERT_EQ(after.at("events").as_array().size(), 2u);
    EXPECT_EQ(str(after.at("events").as_array()[1].at("SUMMARY")), "Ours");
    EXPECT_THAT(readFile(m_paths.calendarFile), ::testing::StartsWith(written.substr(0, written.rfind("END:VCALENDAR"))));
}

TEST_F(IcsCalendarStoreTest, ALinkedCalendarFileStaysALinkAndItsTargetIsUpdated)
{
    IcsCalendarStore s = grantedStore();
    const fs::path target = m_folder / "synced" / "mine.ics";
    fs::create_directories(target.parent_path());
    fs::create_directories(m_paths.calendarFile.parent_path());
    fs::create_symlink("../synced/mine.ics", m_paths.calendarFile);

    s.save(event("first", "UTC", kSummerMorning, kSummerMorning + kHour));
    s.save(event("second", "UTC", kSummerMorning, kSummerMorning + kHour));

    EXPECT_TRUE(fs::is_symlink(m_paths.calendarFile));
    EXPECT_EQ(fs::read_symlink(m_paths.calendarFile), "../synced/mine.ics");
    EXPECT_EQ(readWithIcalendar(target).at("events").as_array().size(), 2u);
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        EXPECT_THAT(entry.path().filename().string(), ::testing::StartsWith("mine.ics"));
    }
}

TEST_F(IcsCalendarStoreTest, TheTemporaryFileOfAKilledSaveIsRemovedByTheNextSave)
{
    IcsCalendarStore s = grantedStore();
    s.save(event("kept", "UTC", kSummerMorning, kSummerMorning + kHour));
    const std::set<std::string> entriesBefore = folderEntries();

    // The file-size limit kills the saving process half-way through writing its temporary file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlim_t limit = readFile(m_paths.calendarFile).size() + 100;
        const rlimit fileSize{limit, limit};
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        CalendarEvent big = event("lost", "UTC", kSummerMorning, kSummerMorning + kHour);
        big.notes = std::string(8000, 'n');
        try {
            IcsCalendarStore([] { return std::optional<bool>(); }, m_paths).save(big);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    ASSERT_GT(folderEntries().size(), entriesBefore.size()) << "the killed save left nothing behind";

    s.save(event("next", "UTC", kSummerMorning, kSummerMorning + kHour));
    EXPECT_EQ(folderEntries(), entriesBefore);
    EXPECT_EQ(readWithIcalendar(m_paths.calendarFile).at("events").as_array().size(), 2u);
}

TEST_F(IcsCalendarStoreTest, AnUnwritableLocationFailsWithTheSystemsReason)
{
    IcsCalendarStore granted = grantedStore();
    fs::create_directories(m_folder / "blocked");
    writeFile(m_folder / "blocked" / "file", "a file, not a folder");
    IcsCalendarStore s([] { return std::optional<bool>(); },
                       {m_folder / "blocked" / "file" / "calendar.ics", m_paths.consentFile});
    try {
        s.save(event("x", "UTC", kSummerMorning, kSummerMorning + kHour));
        FAIL() << "saved under a file";
    } catch (const PlatformFailure& failure) {
        EXPECT_THAT(failure.description(), ::testing::HasSubstr("blocked/file"));
    }
    EXPECT_EQ(readFile(m_folder / "blocked" / "file"), "a file, not a folder");
}

TEST_F(IcsCalendarStoreTest, ABadEventFailsWithoutTouchingTheFile)
{
    IcsCalendarStore s = grantedStore();
    s.save(event("kept", "UTC", kSummerMorning, kSummerMorning + kHour));
    const std::string before = readFile(m_paths.calendarFile);
    EXPECT_THROW(s.save(event("x", "Nowhere/Special", kSummerMorning, kSummerMorning + kHour)), PlatformFailure);
    EXPECT_THROW(s.save(event("bad \xFF", "UTC", kSummerMorning, kSummerMorning + kHour)), PlatformFailure);
    EXPECT_EQ(readFile(m_paths.calendarFile), before);
}


const std::string kTheirEvent = "BEGIN:VEVENT\r\nUID:theirs-1\r\nDTSTAMP:20260101T000000Z\r\n"
                                "DTSTART:20260301T100000Z\r\nDTEND:20260301T110000Z\r\nSUMMARY:Theirs\r\n";

struct ForeignCase {
    std::string name;
    std::string body;  // between the calendar's properties and its END:VCALENDAR
};

class ForeignCalendarTest : public IcsCalendarStoreTest, public ::testing::WithParamInterface<ForeignCase> {};

// What libical does not know it reads without an error and would not write again.
TEST_P(ForeignCalendarTest, AddingKeepsEveryByteOfAnotherApplicationsFile)
{
    IcsCalendarStore s = grantedStore();
    const std::string written = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Other 1.0//EN\r\n" + GetParam().body
        + "END:VCALENDAR\r\n";
    fs::create_directories(m_paths.calendarFile.parent_path());
    writeFile(m_paths.calendarFile, written);

    s.save(event("Ours", "Europe/Berlin", kSummerMorning, kSummerMorning + kHour));

    const std::string after = readFile(m_paths.calendarFile);
    const std::size_t end = written.rfind("END:VCALENDAR");
    EXPECT_EQ(after.substr(0, end), written.substr(0, end));
    EXPECT_THAT(after, ::testing::EndsWith(written.substr(end)));
    const json::object read = readWithIcalendar(m_paths.calendarFile);
    ASSERT_TRUE(read.contains("events"));
    const json::array& events = read.at("events").as_array();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(str(events.back().at("SUMMARY")), "Ours");
    EXPECT_EQ(str(events.back().at("DTSTART_VTIMEZONE")), "2026-07-01T08:00:00Z");
}

INSTANTIATE_TEST_SUITE_P(Table, ForeignCalendarTest,
    ::testing::Values(
        ForeignCase{"XComponent", "BEGIN:X-OTHER-NOTE\r\nX-TEXT:kept\r\nEND:X-OTHER-NOTE\r\n" + kTheirEvent + "END:VEVENT\r\n"},
        ForeignCase{"MisspelledComponent", kTheirEvent
                        + "BEGIN:VALRAM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALRAM\r\nEND:VEVENT\r\n"},
        ForeignCase{"ColonInTheComponentName", "BEGIN:V:EVENT\r\nUID:odd\r\nSUMMARY:Odd\r\nEND:V:EVENT\r\n" + kTheirEvent
                        + "END:VEVENT\r\n"},
        ForeignCase{"AnEarlyEnd", kTheirEvent
                        + "END:VEVENT\r\nATTENDEE:mailto:a@example.org\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                          "TRIGGER:-PT15M\r\nEND:VALARM\r\n"},
        ForeignCase{"LocationResourceAndParticipant", kTheirEvent
                        + "STYLED-DESCRIPTION;FMTTYPE=text/html:<p>Hi</p>\r\nBEGIN:VLOCATION\r\nUID:loc-1\r\nNAME:Room 4\r\nEND:VLOCATION\r\n"
                          "BEGIN:VRESOURCE\r\nUID:res-1\r\nNAME:Projector\r\nEND:VRESOURCE\r\n"
                          "BEGIN:PARTICIPANT\r\nUID:part-1\r\nPARTICIPANT-TYPE:SPEAKER\r\n"
                          "CALENDAR-ADDRESS:mailto:b@example.org\r\nEND:PARTICIPANT\r\nEND:VEVENT\r\n"},
        ForeignCase{"BareLineFeedsAndAnUnfoldedLine", "X-WR-CALNAME:Family\nBEGIN:VTODO\nUID:t\nDESCRIPTION:"
                        + std::string(3000, 'w') + "\nEND:VTODO\n"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(IcsCalendarStoreTest, ACalendarNestedTooDeeplyIsRefusedUnchanged)
{
    IcsCalendarStore s = grantedStore();
    constexpr int kLevels = 200000;
    std::string written = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n";
    for (int i = 0; i < kLevels; ++i) {
        written += "BEGIN:X-A\r\n";
    }
    for (int i = 0; i < kLevels; ++i) {
        written += "END:X-A\r\n";
    }
    written += "END:VCALENDAR\r\n";
    fs::create_directories(m_paths.calendarFile.parent_path());
    writeFile(m_paths.calendarFile, written);
    try {
        s.save(event("x", "UTC", kSummerMorning, kSummerMorning + kHour));
        ADD_FAILURE() << "saved into a calendar nested " << kLevels << " deep";
    } catch (const PlatformFailure& failure) {
        EXPECT_THAT(failure.description(), ::testing::HasSubstr(m_paths.calendarFile.string()));
        EXPECT_THAT(failure.description(), ::testing::HasSubstr("64"));
    }
    EXPECT_EQ(readFile(m_paths.calendarFile), written);
}

TEST_F(IcsCalendarStoreTest, ACalendarOverTheSizeLimitIsRefusedBeforeItIsRead)
{
    IcsCalendarStore s = grantedStore();
    fs::create_directories(m_paths.calendarFile.parent_path());
    const std::string start = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nX-PAD:";
    writeFile(m_paths.calendarFile, start);
    const std::uintmax_t size = std::uintmax_t{64} * 1024 * 1024 + 1;
    fs::resize_file(m_paths.calendarFile, size);  // sparse: no need to write 64 MiB
    try {
        s.save(event("x", "UTC", kSummerMorning, kSummerMorning + kHour));
        ADD_FAILURE() << "saved into a file of " << size << " bytes";
    } catch (const PlatformFailure& failure) {
        EXPECT_THAT(failure.description(), ::testing::HasSubstr(m_paths.calendarFile.string()));
        EXPECT_THAT(failure.description(), ::testing::HasSubstr("64 MiB"));
    }
    EXPECT_EQ(fs::file_size(m_paths.calendarFile), size);
    std::ifstream in(m_paths.calendarFile, std::ios::binary);
    std::string head(start.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_EQ(head, start);
}

double processCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// CPU time, not elapsed time: the parse's cost is what is compared, and a disk or a machine busy
// with other tests must not decide.
double secondsToSave(IcsCalendarStore& s)
{
    const double begin = processCpuSeconds();
    s.save(event("timed", "UTC", kSummerMorning, kSummerMorning + kHour));
    return processCpuSeconds() - begin;
}

// libical's parse is quadratic in a physical line's length; inline attachments make such lines.
TEST_F(IcsCalendarStoreTest, ALongLineCostsNoMoreThanOrdinaryEventsOfAFractionOfItsSize)
{
    IcsCalendarStore s = grantedStore();
    fs::create_directories(m_paths.calendarFile.parent_path());
    const std::string start = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n";
    std::string ordinary = start;
    for (int i = 0; ordinary.size() < 1000000; ++i) {
        ordinary += "BEGIN:VEVENT\r\nUID:ordinary-" + std::to_string(i) + "\r\nDTSTAMP:20260101T000000Z\r\n"
                    "DTSTART:20260301T100000Z\r\nDTEND:20260301T110000Z\r\nSUMMARY:Meeting number "
                    + std::to_string(i) + "\r\nLOCATION:Room 4\r\nEND:VEVENT\r\n";
    }
    ordinary += "END:VCALENDAR\r\n";
    const std::string longLine = start + kTheirEvent + "ATTACH;ENCODING=BASE64;VALUE=BINARY:"
        + std::string(20000000, 'A') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

    // The cheapest of a few saves.
    constexpr int kRuns = 3;
    double ordinarySeconds = 1e9;
    double longLineSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        writeFile(m_paths.calendarFile, ordinary);
        ordinarySeconds = std::min(ordinarySeconds, secondsToSave(s));
        writeFile(m_paths.calendarFile, longLine);
        longLineSeconds = std::min(longLineSeconds, secondsToSave(s));
    }
    EXPECT_THAT(readFile(m_paths.calendarFile), ::testing::StartsWith(longLine.substr(0, longLine.rfind("END:VCALENDAR"))));
    RecordProperty("longLineSeconds", std::to_string(longLineSeconds));
    RecordProperty("ordinarySeconds", std::to_string(ordinarySeconds));
    EXPECT_LE(longLineSeconds, 2 * ordinarySeconds)
        << "20 MB line: " << longLineSeconds << " s, 1 MB of events: " << ordinarySeconds << " s";
}

// The save in a child process, so that one blocking for ever fails the test instead of hanging it.
// The child's exit status is 0 when the save threw PlatformFailure and 1 when it saved.
std::optional<int> refusalInChild(const IcsCalendarStore::Paths& paths)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 2;
        try {
            IcsCalendarStore([] { return std::optional<bool>(); }, paths).save(event("x", "UTC", 0, kHour));
            status = 1;
        } catch (const PlatformFailure& failure) {
            status = failure.description().find("not a regular file") != std::string::npos ? 0 : 3;
        }
        ::_exit(status);
    }
    for (int waited = 0; waited < 100; ++waited) {
        int status = -1;
        if (::waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return std::nullopt;
}

TEST_F(IcsCalendarStoreTest, WhatIsNotARegularFileIsRefusedAndLeftAlone)
{
    grantedStore();
    fs::create_directories(m_paths.calendarFile.parent_path());
    const fs::path link = m_paths.calendarFile;
    const auto makeFifo = [&] { ASSERT_EQ(::mkfifo(link.c_str(), 0600), 0); };
    const auto makeSocket = [&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = link.string();
        ASSERT_LT(name.size(), sizeof address.sun_path);
        std::copy(name.begin(), name.end(), address.sun_path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    };
    // As root this is a device that a replacement would destroy; as anyone else the refusal
    // must still come first.
    const auto makeDeviceLink = [&] { fs::create_symlink("/dev/null", link); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"fifo", makeFifo}, {"socket", makeSocket}, {"link to /dev/null", makeDeviceLink}};
    for (const auto& [name, make] : cases) {
        fs::remove(link);
        make();
        const fs::file_type type = fs::status(link).type();
        EXPECT_EQ(refusalInChild(m_paths), 0) << name << ": 1 saved, 3 another failure, none: blocked or crashed";
        EXPECT_EQ(fs::status(link).type(), type) << name;
    }
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
    EXPECT_FALSE(fs::exists("/dev/null.lock"));
}

}  // namespace
}  // namespace plumcrest
