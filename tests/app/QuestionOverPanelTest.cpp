#include "app/TrayApplication.h"

#include "platform/linux/CalendarConsentDialog.h"
#include "state/EventLoop.h"
#include "views/ContentView.h"
#include "views/MessageCard.h"
#include "views/ViewModelFixture.h"
#include "views/ViewTesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::answer;
using testing::buttonNamed;
using testing::FakeViewModelServices;
using testing::lunch;
using testing::settle;

// What the user sees while the save they started asks the consent question: the real panel view
// in the real shell, the question as the app asks it, over the window the shell names.
class QuestionOverPanelTest : public testing::ViewModelFixture {
protected:
    struct DuringTheQuestion {
        bool asked = false;
        QWidget* over = nullptr;
        bool panelShown = false;
        int scrolledTo = -1;
    };

    void SetUp() override
    {
        screens->attached = {{{0, 0, 800, 800}, {0, 0, 800, 800}}};
        screens->mouse = {600, 300};
        ViewModelFixture::SetUp();
        tray = std::make_unique<TrayApplication>(
            *viewModel, panelRequests, screens,
            TrayApplication::Views{[this](AppViewModel& model) { return new views::ContentView(model, panelRequests); },
                               [](AppViewModel&) { return new QLabel; }, [] { return new QLabel; }, {}});
        tray->start();
        // The save asks its question as the calendar store does, inside the save, and the test's
        // user answers once the question has the activation.
        services->log = [this](const std::string& operation) {
            if (operation != "saveToCalendar") {
                return;
            }
            CalendarConsentDialog question({ConsentTarget::Kind::calendarFile, "/tmp/calendar.ics"},
                                           tray->windowForQuestions());
            QTimer::singleShot(0, &question, [this, &question] {
                during.asked = QTest::qWaitForWindowActive(&question);
                during.over = question.parentWidget();
                during.panelShown = panel().isVisible();
                during.scrolledTo = scrollBar()->value();
                question.allowButton()->click();
            });
            question.ask();
        };
    }

    QWidget& panel() { return tray->panelWindow()->panel(); }
    QScrollArea* scrollArea() { return panel().findChild<QScrollArea*>(); }
    QScrollBar* scrollBar() { return scrollArea()->verticalScrollBar(); }

    const views::MessageCard* shownCard(const std::string& text)
    {
        for (auto* card : panel().findChildren<views::MessageCard*>()) {
            if (card->isVisible() && card->text().toStdString() == text) {
                return card;
            }
        }
        return nullptr;
    }

    // Whether the whole widget lies inside the scroll area's viewport.
    bool inView(const QWidget* widget)
    {
        QWidget* viewport = scrollArea()->viewport();
        return viewport->rect().contains(QRect(widget->mapTo(viewport, QPoint()), widget->size()));
    }

    void openReadyPanel()
    {
        viewModel->eventDetails = lunch();
        viewModel->calendarLinks = FakeViewModelServices::fourDestinations(lunch());
        viewModel->phase = ParserPhase::ready;
        panelRequests.requestShow(FloatingPanelRequest{{400, 590}});
        settle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel()));
    }

    void clickCalendar()
    {
        QAbstractButton* calendar = buttonNamed(&panel(), "Calendar");
        ASSERT_NE(calendar, nullptr);
        QTest::mouseClick(calendar, Qt::LeftButton);
    }

    std::unique_ptr<TrayApplication> tray;
    DuringTheQuestion during;
};

TEST_F(QuestionOverPanelTest, ThePanelStaysScrolledWhileAskedAndShowsTheResultAfter)
{
    openReadyPanel();
    const std::string saved = AppViewModel::savedText({SavedEvent::Place::calendarService, "Personal", {}, std::nullopt});
    services->saves.push_back(answer(SavedEvent{SavedEvent::Place::calendarService, "Personal", {}, std::nullopt}));
    // Scrolled to the top to check the title: the result lands below the form, out of view.
    ASSERT_GT(scrollBar()->maximum(), 0);
    scrollBar()->setValue(0);

    clickCalendar();
    ASSERT_TRUE(testing::waitUntil([this] { return viewModel->successMessage->has_value(); }));
    settle();

    ASSERT_TRUE(during.asked);
    EXPECT_EQ(during.over, &panel());
    EXPECT_TRUE(during.panelShown);
    EXPECT_EQ(during.scrolledTo, 0);
    EXPECT_TRUE(panel().isVisible());
    const views::MessageCard* result = shownCard(saved);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(testing::waitUntil([&] { return inView(result); }));
    // The answered question hands the keyboard back, so leaving the panel still hides it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel()));
    QWidget work;
    work.show();
    work.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&work));
    EXPECT_FALSE(panel().isVisible());
}

TEST_F(QuestionOverPanelTest, AFailedSaveShowsItsErrorInView)
{
    openReadyPanel();
    services->saves.push_back(testing::failure<SavedEvent>(std::runtime_error("The calendar is read-only.")));
    scrollBar()->setValue(0);

    clickCalendar();
    ASSERT_TRUE(testing::waitUntil([this] { return viewModel->errorMessage->has_value(); }));
    settle();

    EXPECT_TRUE(during.panelShown);
    const views::MessageCard* error = shownCard(*viewModel->errorMessage.value());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(testing::waitUntil([&] { return inView(error); }));
}

}  // namespace
}  // namespace plumcrest
