#include "views/ContentView.h"

#include "model/AppError.h"
#include "platform/fake/FakeCompositing.h"
#include "state/EventLoop.h"
#include "support/DistinctMembers.h"
#include "support/ScopedTranslation.h"
#include "views/CompactCalendarButton.h"
#include "views/LabeledEditor.h"
#include "views/LabeledField.h"
#include "views/MessageCard.h"
#include "views/ShortcutPill.h"
#include "views/ToggleSwitch.h"
#include "views/ViewColors.h"
#include "ViewModelFixture.h"
#include "ViewTesting.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace plumcrest {
namespace {

using testing::answer;
using testing::buttonNamed;
using testing::FakeViewModelServices;
using testing::lunch;
using testing::settle;
using testing::showsText;

class ContentViewTest : public testing::ViewModelFixture {
protected:
    std::unique_ptr<views::ContentView> view;

    views::ContentView& openPanel()
    {
        view = std::make_unique<views::ContentView>(*viewModel, panelRequests);
        view->show();
        settle();
        return *view;
    }

    // The form as a conversion leaves it: ready, with the record and its four destinations.
    void showReady(const CalendarEventDetails& details)
    {
        viewModel->eventDetails = details;
        viewModel->calendarLinks = FakeViewModelServices::fourDestinations(lunch());
        viewModel->phase = ParserPhase::ready;
        settle();
    }

    QLineEdit* field(const QString& title) const
    {
        for (auto* labeled : view->findChildren<views::LabeledField*>()) {
            if (labeled->title() == title) {
                return labeled->field();
            }
        }
        return nullptr;
    }

    std::vector<views::CompactCalendarButton*> destinations() const
    {
        std::vector<views::CompactCalendarButton*> shown;
        for (auto* button : view->findChildren<views::CompactCalendarButton*>()) {
            if (button->isVisibleTo(view.get())) {
                shown.push_back(button);
            }
        }
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        return shown;
    }

    std::vector<QString> permissionButtons() const
    {
        std::vector<QString> names;
        for (const char* name : {"Ask Again"}) {
            if (auto* button = buttonNamed(view.get(), name)) {
                names.emplace_back(button->accessibleName());
            }
        }
        std::sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
            return buttonNamed(view.get(), a)->x() < buttonNamed(view.get(), b)->x();
        });
        return names;
    }

    const views::MessageCard* card(const std::string& text) const
    {
        for (auto* found : view->findChildren<views::MessageCard*>()) {
            if (found->isVisibleTo(view.get()) && found->text().toStdString() == text) {
                return found;
            }
        }
        return nullptr;
    }

    int top(const QWidget* widget) const { return widget->mapTo(view.get(), QPoint()).y(); }

    void type(QWidget* target, const QString& keys)
    {
        for (const QChar key : keys) {
            QTest::keyClicks(target, QString(key));
            settle();
        }
    }
};

TEST_F(ContentViewTest, EachPhaseShowsItsMiddleSection)
{
    struct Case {
        ParserPhase phase;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    const std::string welcome = "Ready when you are";
    const std::string capturing = "Capturing your selection";
    const std::string parsing = "Turning text into an event";
    const std::string form = "Event Details";
    const std::string destinations = "Add To Calendar";
    const std::vector<Case> cases{
        {ParserPhase::idle, {welcome}, {capturing, parsing, form, destinations}},
        {ParserPhase::capturing,
         {capturing, "Reading the highlighted text from the active application."},
         {welcome, parsing, form, destinations}},
        {ParserPhase::parsing,
         {parsing, "Reading the event and filling in its details."},
         {welcome, capturing, form, destinations}},
        {ParserPhase::ready, {form, destinations}, {welcome, capturing, parsing}},
        {ParserPhase::failed, {welcome}, {capturing, parsing, form, destinations}},
    };
    openPanel();
    for (const Case& c : cases) {
        viewModel->phase = c.phase;
        settle();
        for (const auto& text : c.shown) {
            EXPECT_TRUE(showsText(view.get(), text)) << static_cast<int>(c.phase) << " " << text;
        }
        for (const auto& text : c.hidden) {
            EXPECT_FALSE(showsText(view.get(), text)) << static_cast<int>(c.phase) << " " << text;
        }
    }
}

TEST_F(ContentViewTest, HeaderAndWelcomePillNameTheChosenLetter)
{
    openPanel();
    EXPECT_TRUE(showsText(view.get(), "Plumcrest"));
    EXPECT_TRUE(showsText(view.get(), "Highlight text anywhere, press Super+Shift+E, then confirm the event."));
    EXPECT_EQ(view->findChild<views::ShortcutPill*>()->text(), "Super+Shift+E");

    viewModel->updateShortcutKey(ShortcutKey::fromRawValue("k").value());
    settle();
    EXPECT_TRUE(showsText(view.get(), "Highlight text anywhere, press Super+Shift+K, then confirm the event."));
    EXPECT_EQ(view->findChild<views::ShortcutPill*>()->text(), "Super+Shift+K");
}

TEST_F(ContentViewTest, AFailureShowsTheWelcomeCardThenTheRedCard)
{
    openPanel();
    const std::string text = AppError::missingSelection().errorDescription();
    viewModel->phase = ParserPhase::failed;
    viewModel->errorMessage = text;
    settle();
    ASSERT_NE(card(text), nullptr);
    EXPECT_FALSE(showsText(view.get(), "Event Details"));
    EXPECT_GT(top(card(text)), top(view->findChild<views::ShortcutPill*>()));
    EXPECT_EQ(card(text)->fill(), views::ViewColors::withOpacity(views::ViewColors::red(), 0.14));
}

TEST_F(ContentViewTest, TheErrorGroupsButtonRowFollowsTheCalendarFlag)
{
    struct Case {
        bool calendar;
        std::vector<QString> buttons;
    };
    const std::vector<Case> cases{
        {false, {}},
        {true, {"Ask Again"}},
    };
    openPanel();
    viewModel->errorMessage = std::string("Something failed.");
    for (const Case& c : cases) {
        viewModel->showCalendarSettingsAction = c.calendar;
        settle();
        EXPECT_NE(card("Something failed."), nullptr);
        EXPECT_EQ(permissionButtons(), c.buttons) << c.calendar;
    }
    // The row belongs to the error group: without a message there are no buttons at all.
    viewModel->errorMessage = std::nullopt;
    settle();
    EXPECT_TRUE(permissionButtons().empty());
    EXPECT_EQ(card("Something failed."), nullptr);
}

TEST_F(ContentViewTest, ThePermissionButtonsCallTheViewModel)
{
    openPanel();
    viewModel->errorMessage = std::string("Denied.");
    viewModel->showCalendarSettingsAction = true;
    settle();
    buttonNamed(view.get(), "Ask Again")->click();
    EXPECT_EQ(services->forwarded, (std::vector<std::string>{"askCalendarConsentAgain"}));
}

TEST_F(ContentViewTest, SuccessAndNoticeCards)
{
    openPanel();
    const std::string saved = AppViewModel::savedText({SavedEvent::Place::calendarService, "Personal", {}, std::nullopt});
    viewModel->successMessage = saved;
    settle();
    ASSERT_NE(card(saved.c_str()), nullptr);
    EXPECT_EQ(card(saved.c_str())->fill(),
              views::ViewColors::withOpacity(views::ViewColors::green(), 0.14));

    const auto noticeCards = [this] {
        int shown = 0;
        for (auto* found : view->findChildren<views::MessageCard*>()) {
            shown += found->isVisibleTo(view.get()) &&
                     found->fill() == views::ViewColors::withOpacity(views::ViewColors::yellow(), 0.18);
        }
        return shown;
    };
    EXPECT_EQ(noticeCards(), 0);
    viewModel->userMessage = " ";
    settle();
    EXPECT_EQ(noticeCards(), 1);
    EXPECT_NE(card(" "), nullptr);
    viewModel->userMessage = "";
    settle();
    EXPECT_EQ(noticeCards(), 0);
}

TEST_F(ContentViewTest, DestinationsNeedATitleAndAStartDateAndNoLoading)
{
    openPanel();
    showReady(CalendarEventDetails::blank("Europe/Berlin"));
    ASSERT_EQ(destinations().size(), 4u);
    const auto allEnabled = [this](bool enabled) {
        for (auto* button : destinations()) {
            if (button->isEnabled() != enabled) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(allEnabled(false));
    type(field("Title"), "Tea");
    EXPECT_TRUE(allEnabled(false));
    type(field("Start Date"), "2025-03-14");
    EXPECT_TRUE(allEnabled(true));
    EXPECT_EQ(viewModel->eventDetails->title, "Tea");
    EXPECT_EQ(viewModel->eventDetails->startDate, "2025-03-14");

    viewModel->isLoading = true;
    settle();
    EXPECT_TRUE(allEnabled(false));
    viewModel->isLoading = false;
    settle();
    EXPECT_TRUE(allEnabled(true));
}

TEST_F(ContentViewTest, EveryEditInReadyRefreshesTheLinksOnce)
{
    openPanel();
    showReady(lunch());
    services->linkRequests.clear();
    // A shown text puts the cursor at its start; the user goes to the end to add to it.
    field("Location")->end(false);
    type(field("Location"), "ab");
    QPlainTextEdit* description = view->findChild<views::LabeledEditor*>()->editor();
    description->moveCursor(QTextCursor::End);
    type(description, "c");
    ASSERT_EQ(services->linkRequests.size(), 3u);
    EXPECT_EQ(services->linkRequests[1].location, "Cafe Rosaab");
    EXPECT_EQ(services->linkRequests[2].description, "Bring the draft.c");
    EXPECT_EQ(viewModel->eventDetails->location, "Cafe Rosaab");
}

TEST_F(ContentViewTest, EachMemberOfTheEventHasOneFieldThatShowsAndEditsIt)
{
    openPanel();
    const auto record = testing::withDistinctMembers<CalendarEventDetails>();
    showReady(record);
    std::vector<QWidget*> editors;
    for (auto* labeled : view->findChildren<views::LabeledField*>()) {
        editors.push_back(labeled->field());
    }
    for (auto* labeled : view->findChildren<views::LabeledEditor*>()) {
        editors.push_back(labeled->editor());
    }
    for (auto* toggle : view->findChildren<views::ToggleSwitch*>()) {
        editors.push_back(toggle);
    }
    const auto shownText = [](QWidget* editor) {
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            return line->text().toStdString();
        }
        if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) {
            return lines->toPlainText().toStdString();
        }
        return std::string(static_cast<QAbstractButton*>(editor)->isChecked() ? "true" : "false");
    };
    std::set<std::size_t> edited;
    for (QWidget* editor : editors) {
        const std::string before = shownText(editor);
        if (auto* lines = qobject_cast<QPlainTextEdit*>(editor)) {
            lines->moveCursor(QTextCursor::End);
        }
        if (qobject_cast<views::ToggleSwitch*>(editor)) {
            QTest::mouseClick(editor, Qt::LeftButton);
            settle();
        } else {
            // A digit fits every field, numbers too.
            type(editor, "9");
        }
        const CalendarEventDetails after = viewModel->eventDetails;
        const auto changed = testing::changedMembers(record, after);
        ASSERT_EQ(changed.size(), 1u) << editor->accessibleName().toStdString() << " changed other members";
        const std::size_t position = changed.front();
        EXPECT_TRUE(edited.insert(position).second) << "two fields edit member " << position;
        EXPECT_EQ(before, testing::memberAsText(record, position)) << "member " << position;
        EXPECT_EQ(shownText(editor), testing::memberAsText(after, position)) << "member " << position;
        viewModel->eventDetails = record;
        settle();
    }
    EXPECT_EQ(edited.size(), testing::kMemberCount<CalendarEventDetails>);
}

TEST_F(ContentViewTest, TheFieldCaptionsComeInTheUsersLanguage)
{
    const testing::ScopedTranslation german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded());
    openPanel();
    EXPECT_NE(field("Titel"), nullptr);
    EXPECT_EQ(field("Title"), nullptr);
    EXPECT_EQ(view->findChild<views::LabeledEditor*>()->title(), "Beschreibung");
}

TEST_F(ContentViewTest, NoRefreshOnFirstShowingOrOutsideReady)
{
    viewModel->eventDetails = lunch();
    viewModel->phase = ParserPhase::ready;
    openPanel();
    EXPECT_TRUE(services->linkRequests.empty());

    for (const ParserPhase phase : {ParserPhase::idle, ParserPhase::capturing, ParserPhase::parsing, ParserPhase::failed}) {
        viewModel->phase = phase;
        auto changed = lunch();
        changed.title += std::to_string(static_cast<int>(phase));
        viewModel->eventDetails = changed;
        settle();
    }
    EXPECT_TRUE(services->linkRequests.empty());
}

TEST_F(ContentViewTest, ACanonicallyEquivalentRecordIsNoChange)
{
    auto composed = lunch();
    composed.title = "Caf\u00e9";
    showReady(composed);
    openPanel();
    auto decomposed = composed;
    decomposed.title = "Cafe\u0301";
    viewModel->eventDetails = decomposed;
    settle();
    EXPECT_TRUE(services->linkRequests.empty());
}

TEST_F(ContentViewTest, EditingKeepsTheCaretAndTheSelection)
{
    openPanel();
    showReady(lunch());
    QLineEdit* title = field("Title");
    title->setFocus();
    title->setCursorPosition(5);
    type(title, "X");
    EXPECT_EQ(title->text(), "LunchX with Ana");
    EXPECT_EQ(title->cursorPosition(), 6);

    title->setSelection(0, 5);
    viewModel->userMessage = "Noted.";
    viewModel->calendarLinks = FakeViewModelServices::fourDestinations(viewModel->eventDetails);
    settle();
    EXPECT_EQ(title->selectedText(), "Lunch");
}

TEST_F(ContentViewTest, AProgrammaticRecordIsShownInTheForm)
{
    openPanel();
    showReady(lunch());
    EXPECT_EQ(field("Title")->text(), "Lunch with Ana");
    EXPECT_EQ(field("Start Time")->text(), "12:30");
    EXPECT_EQ(field("Time Zone")->text(), "Europe/Berlin");
    EXPECT_EQ(field("End Date")->placeholderText(), "End Date");
    EXPECT_EQ(view->findChild<views::LabeledEditor*>()->text(), "Bring the draft.");
}

TEST_F(ContentViewTest, DestinationButtonsSaveOrOpenTheirLink)
{
    openPanel();
    showReady(lunch());
    services->saves.push_back(answer(SavedEvent{SavedEvent::Place::calendarService, "Personal", {}, std::nullopt}));
    const auto buttons = destinations();
    ASSERT_EQ(buttons.size(), 4u);
    buttons[1]->click();
    EXPECT_EQ(services->forwarded, std::vector<std::string>{"openCalendarLink google"});
    buttons[0]->click();
    ASSERT_TRUE(testing::waitUntil([this] { return viewModel->successMessage->has_value(); }));
    ASSERT_EQ(services->savedDetails.size(), 1u);
    EXPECT_EQ(services->savedDetails[0], lunch());
    settle();
    buttonNamed(view.get(), "Show")->click();
    EXPECT_EQ(services->forwarded.back(), "showSavedEvent " + lunch().startDate + " Personal");
}

TEST_F(ContentViewTest, DestinationFacesFollowTheLinkId)
{
    using Kind = CalendarDestinationLink::DestinationKind;
    struct Case {
        const char* id;
        const char* icon;
        QColor tint;
        const char* shortTitle;
    };
    for (const Case& c : {Case{"local", "calendar-saved", views::ViewColors::green(), "Calendar"},
                          Case{"google", "globe", views::ViewColors::blue(), "GCal"},
                          Case{"outlook", "mail-unread", views::ViewColors::indigo(), "Outlook"},
                          Case{"yahoo", "calendar", views::ViewColors::orange(), "Yahoo"},
                          Case{"Google", "appointment-new", views::ViewColors::accent(), "Team Planner"},
                          Case{"caldav", "appointment-new", views::ViewColors::accent(), "Team Planner"}}) {
        const auto face = views::CompactCalendarButton::appearanceFor({c.id, "Team Planner", "", {}, Kind::browser});
        EXPECT_EQ(face.iconName, c.icon) << c.id;
        EXPECT_EQ(face.iconTint(), c.tint) << c.id;
        EXPECT_EQ(face.shortTitle, c.shortTitle) << c.id;
    }

    openPanel();
    viewModel->calendarLinks = std::vector<CalendarDestinationLink>{{"caldav", "Team Planner", "", {}, Kind::browser}};
    viewModel->phase = ParserPhase::ready;
    settle();
    ASSERT_EQ(destinations().size(), 1u);
    EXPECT_EQ(destinations()[0]->accessibleName(), "Team Planner");
}

TEST_F(ContentViewTest, TheCloseButtonRequestsClosingThePanelAndNothingElse)
{
    openPanel();
    int closes = 0;
    int shows = 0;
    QObject::connect(&panelRequests, &PanelRequests::closeRequested, [&closes] { ++closes; });
    QObject::connect(&panelRequests, &PanelRequests::showRequested, [&shows] { ++shows; });
    buttonNamed(view.get(), "Close")->click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(shows, 0);
}

TEST_F(ContentViewTest, RedrawsOnceAfterTheTurnFromTheCurrentValues)
{
    openPanel();
    viewModel->phase = ParserPhase::capturing;
    viewModel->phase = ParserPhase::parsing;
    EXPECT_TRUE(showsText(view.get(), "Ready when you are"));
    settle();
    EXPECT_TRUE(showsText(view.get(), "Turning text into an event"));
    EXPECT_FALSE(showsText(view.get(), "Capturing your selection"));
}

TEST_F(ContentViewTest, ACaptureFlowEndsInTheFilledForm)
{
    openPanel();
    services->captures.push_back(answer(std::string("Lunch with Ana on Friday")));
    TextConversionResponse response;
    response.success = true;
    response.details = lunch();
    response.userMessage = "Guessed the year.";
    services->conversions.push_back(answer(response));
    viewModel->captureAndConvertSelection();
    ASSERT_TRUE(testing::waitUntil([this] { return viewModel->phase == ParserPhase::ready; }));
    settle();
    EXPECT_EQ(field("Title")->text(), "Lunch with Ana");
    EXPECT_EQ(destinations().size(), 4u);
    EXPECT_NE(card("Guessed the year."), nullptr);
}

TEST_F(ContentViewTest, LongTextsWrapAndTheContentScrolls)
{
    openPanel();
    viewModel->errorMessage = std::string("short");
    settle();
    const int oneLine = card("short")->height();
    std::string words;
    for (int word = 0; word < 120; ++word) {
        words += "wrapping ";
    }
    viewModel->errorMessage = words;
    viewModel->userMessage = words;
    settle();
    EXPECT_GT(card(words)->height(), 3 * oneLine);
    EXPECT_LE(card(words)->width(), views::ContentView::panelWidth - 36);
    EXPECT_GT(view->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

TEST_F(ContentViewTest, WithoutBlendingThePanelIsOpaqueWithSquareCorners)
{
    for (const bool blends : {true, false}) {
        FakeCompositing compositing;
        compositing.blends = blends;
        views::ContentView panel(*viewModel, panelRequests, &compositing);
        panel.resize(views::ContentView::panelWidth, views::ContentView::panelHeight);
        QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        static_cast<QWidget&>(panel).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(panel.testAttribute(Qt::WA_TranslucentBackground), blends);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), blends ? 0 : 255) << blends;
        EXPECT_EQ(qAlpha(image.pixel(panel.width() / 2, panel.height() / 2)), 255) << blends;
    }
}

TEST_F(ContentViewTest, TheDestinationsAreInViewWithoutScrollingAndLongTextsWrap)
{
    openPanel();
    CalendarEventDetails details = lunch();
    details.description = "https://meet.example.org/a-very-long-meeting-address-without-any-spaces-at-all-0123456789";
    showReady(details);
    ASSERT_EQ(destinations().size(), 4u);
    for (const auto* button : destinations()) {
        const QRect inPanel(button->mapTo(view.get(), QPoint()), button->size());
        EXPECT_TRUE(view->rect().contains(inPanel)) << button->accessibleName().toStdString();
        EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect()) << button->accessibleName().toStdString();
    }
    const auto* editor = view->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->horizontalScrollBar()->isVisible());
    EXPECT_EQ(editor->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ContentViewTest, EveryControlIsNamedAndTabFollowsTheForm)
{
    openPanel();
    showReady(lunch());
    std::vector<std::string> names;
    for (QWidget* widget : testing::tabOrder(view.get())) {
        names.push_back(widget->accessibleName().toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Close", "Title", "Location", "Description", "Start Date", "Start Time",
                                           "End Date", "End Time", "Time Zone", "Calendar", "GCal", "Outlook", "Yahoo"}));

    viewModel->errorMessage = std::string("Denied.");
    viewModel->showCalendarSettingsAction = true;
    settle();
    names.clear();
    for (QWidget* widget : testing::tabOrder(view.get())) {
        names.push_back(widget->accessibleName().toStdString());
    }
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names[13], "Ask Again");
}

}  // namespace
}  // namespace plumcrest
