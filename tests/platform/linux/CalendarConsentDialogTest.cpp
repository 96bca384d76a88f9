#include "platform/linux/CalendarConsentDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

QApplication& application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "plumcrest_calendar_store_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

std::optional<bool> askAndPress(QAbstractButton* (CalendarConsentDialog::*button)() const)
{
    application();
    CalendarConsentDialog dialog("/home/someone/.local/share/plumcrest/calendar.ics");
    QTimer::singleShot(0, &dialog, [&] { (dialog.*button)()->click(); });
    return dialog.ask();
}

TEST(CalendarConsentDialogTest, OffersAllowAndDontAllow)
{
    application();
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
    application();
    CalendarConsentDialog dialog("/tmp/calendar.ics");
    QTimer::singleShot(0, &dialog, [&] { dialog.done(0); });
    EXPECT_EQ(dialog.ask(), std::nullopt);
}

}  // namespace
}  // namespace plumcrest
