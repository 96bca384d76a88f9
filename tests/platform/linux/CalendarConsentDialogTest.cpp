#include "platform/linux/CalendarConsentDialog.h"

#include "support/OffscreenApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

std::optional<bool> askAndPress(QAbstractButton* (CalendarConsentDialog::*button)() const)
{
    testing::offscreenApplication();
    CalendarConsentDialog dialog("/home/someone/.local/share/plumcrest/calendar.ics");
    QTimer::singleShot(0, &dialog, [&] { (dialog.*button)()->click(); });
    return dialog.ask();
}

TEST(CalendarConsentDialogTest, OffersAllowAndDontAllow)
{
    testing::offscreenApplication();
    const CalendarConsentDialog dialog("/tmp/calendar.ics");
    EXPECT_EQ(dialog.allowButton()->text(), "Allow");
    EXPECT_EQ(dialog.denyButton()->text(), "Don't Allow");
    EXPECT_TRUE(dialog.informativeText().contains("/tmp/calendar.ics"));
}

TEST(CalendarConsentDialogTest, AnswersWithTheButtonPressed)
{
    EXPECT_EQ(askAndPress(&CalendarConsentDialog::allowButton), true);
    EXPECT_EQ(askAndPress(&CalendarConsentDialog::denyButton), false);
}

TEST(CalendarConsentDialogTest, ClosingWithoutAnAnswerAnswersNothing)
{
    testing::offscreenApplication();
    CalendarConsentDialog dialog("/tmp/calendar.ics");
    QTimer::singleShot(0, &dialog, [&] { dialog.done(0); });
    EXPECT_EQ(dialog.ask(), std::nullopt);
}

}  // namespace
}  // namespace plumcrest
