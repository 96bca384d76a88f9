#include "platform/linux/DesktopCalendarStore.h"

#include "model/PlatformFailure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

// Without Evolution Data Server; with it, see EdsDesktopCalendarStoreTest.
namespace plumcrest {
namespace {

namespace fs = std::filesystem;

CalendarEvent utcEvent()
{
    CalendarEvent e;
    e.title = "Standup";
    e.startDate = 1782892800000.0;
    e.endDate = e.startDate + 3600000.0;
    e.timeZone = "UTC";
    return e;
}

class DesktopCalendarStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "plumcrest-desktop-calendar-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_paths = {m_folder / "calendar.ics", m_folder / "calendar-consent"};
    }
    void TearDown() override { fs::remove_all(m_folder); }

    DesktopCalendarStore store(std::optional<std::string> chosen)
    {
        return DesktopCalendarStore(
            [this](const ConsentTarget& target) {
                m_askedAbout.push_back(target);
                return std::optional<bool>(true);
            },
            [chosen] { return chosen; }, std::nullopt, m_paths);
    }

    fs::path m_folder;
    IcsCalendarStore::Paths m_paths;
    std::vector<ConsentTarget> m_askedAbout;
};

TEST_F(DesktopCalendarStoreTest, WithoutTheCalendarServiceEverythingGoesToTheFile)
{
    DesktopCalendarStore s = store(std::nullopt);
    EXPECT_EQ(s.targetCalendarName(), "calendar.ics");
    const std::vector<CalendarChoice> choices = s.calendars();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices.front().id, kFileChoiceId);
    EXPECT_EQ(choices.front().name, "Calendar file (calendar.ics)");
    EXPECT_EQ(choices.front().account, m_paths.calendarFile.string());
    EXPECT_TRUE(choices.front().isDefault);

    EXPECT_THROW(s.save(utcEvent()), PlatformFailure) << "saved without consent";
    s.requestAccess([](bool, std::optional<std::string>) {});
    EXPECT_EQ(m_askedAbout, (std::vector<ConsentTarget>{{ConsentTarget::Kind::calendarFile, m_paths.calendarFile.string()}}));
    const SavedEvent saved = s.save(utcEvent());
    EXPECT_EQ(saved.place, SavedEvent::Place::calendarFile);
    EXPECT_EQ(saved.file, m_paths.calendarFile.string());
    EXPECT_FALSE(saved.notice);
    EXPECT_TRUE(fs::exists(m_paths.calendarFile));
}

TEST_F(DesktopCalendarStoreTest, ACalendarOfTheServiceChosenEarlierFallsBackToTheFileAndSaysSo)
{
    DesktopCalendarStore s = store(std::string("work-calendar-uid"));
    s.requestAccess([](bool, std::optional<std::string>) {});
    const SavedEvent saved = s.save(utcEvent());
    EXPECT_EQ(saved.place, SavedEvent::Place::calendarFile);
    ASSERT_TRUE(saved.notice);
    EXPECT_THAT(*saved.notice, ::testing::HasSubstr(m_paths.calendarFile.string()));
}

}  // namespace
}  // namespace plumcrest
