#include "platform/linux/CalendarConsentDialog.h"

#include "support/OffscreenApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

const ConsentTarget fileTarget{ConsentTarget::Kind::calendarFile, "/home/someone/.local/share/plumcrest/calendar.ics"};

std::optional<bool> askAndPress(QAbstractButton* (CalendarConsentDialog::*button)() const)
{
    testing::offscreenApplication();
    CalendarConsentDialog dialog(fileTarget);
    QTimer::singleShot(0, &dialog, [&] { (dialog.*button)()->click(); });
    return dialog.ask();
}

TEST(CalendarConsentDialogTest, OffersAllowAndDontAllow)
{
    testing::offscreenApplication();
    const CalendarConsentDialog dialog(fileTarget);
    EXPECT_EQ(dialog.allowButton()->text(), "Allow");
    EXPECT_EQ(dialog.denyButton()->text(), "Don't Allow");
}

// The question names the calendar the save will use, and no other.
TEST(CalendarConsentDialogTest, NamesTheTargetOfTheSave)
{
    testing::offscreenApplication();
    struct Case {
        ConsentTarget target;
        const char* named;
        const char* notNamed;
    };
    const Case cases[] = {
        {fileTarget, "/home/someone/.local/share/plumcrest/calendar.ics", "\u201c"},
        {{ConsentTarget::Kind::serviceCalendar, "Personal"}, "\u201cPersonal\u201d", "calendar.ics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const CalendarConsentDialog dialog(c.target);
        EXPECT_TRUE(dialog.informativeText().contains(QString::fromUtf8(c.named))) << dialog.informativeText().toStdString();
        EXPECT_FALSE(dialog.informativeText().contains(QString::fromUtf8(c.notNamed)));
    }
}

TEST(CalendarConsentDialogTest, AnswersWithTheButtonPressed)
{
    EXPECT_EQ(askAndPress(&CalendarConsentDialog::allowButton), true);
    EXPECT_EQ(askAndPress(&CalendarConsentDialog::denyButton), false);
}

TEST(CalendarConsentDialogTest, ClosingWithoutAnAnswerAnswersNothing)
{
    testing::offscreenApplication();
    CalendarConsentDialog dialog(fileTarget);
    QTimer::singleShot(0, &dialog, [&] { dialog.done(0); });
    EXPECT_EQ(dialog.ask(), std::nullopt);
}

}  // namespace
}  // namespace plumcrest
