#include "views/ContentView.h"

#include "model/MemberTable.h"
#include "views/CapsuleLabelButton.h"
#include "views/CloseButton.h"
#include "views/CompactCalendarButton.h"
#include "views/MessageCard.h"
#include "views/PaletteFollower.h"
#include "views/ProgressSpinner.h"
#include "views/RedrawScheduler.h"
#include "views/RoundedSurface.h"
#include "views/ShortcutPill.h"
#include "views/SkeletonBar.h"
#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace plumcrest::views {

namespace {

// A thin scroll bar kept clear of the card's rounded corners, on a transparent track. Set on the
// bar alone: a style sheet over the form would hold its labels to the palette they first had.
QString scrollBarStyle()
{
    return QStringLiteral("QScrollBar:vertical { background: transparent; width: 9px; margin: 28px 3px 28px 0; }"
                          "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 28px; }"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(ViewColors::shade(0.22).name(QColor::HexArgb));
}

RoundedSurface* makeCard(QWidget* parent = nullptr)
{
    auto* card = new RoundedSurface(ViewColors::cardFill, 18, parent);
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return card;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The event form's fields in their order on the panel, one for each member of the event record.
constexpr std::tuple kFormFields{
    formField(&CalendarEventDetails::title, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "Title")),
    formField(&CalendarEventDetails::location, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "Location")),
    formField(&CalendarEventDetails::description, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "Description"),
              FieldShape::paragraph),
    formField(&CalendarEventDetails::startDate, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "Start Date")),
    formField(&CalendarEventDetails::startTime, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "Start Time"),
              FieldShape::besidePrevious),
    formField(&CalendarEventDetails::endDate, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "End Date")),
    formField(&CalendarEventDetails::endTime, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "End Time"),
              FieldShape::besidePrevious),
    formField(&CalendarEventDetails::timeZone, QT_TRANSLATE_NOOP("plumcrest::views::ContentView", "Time Zone")),
};
static_assert(namesEveryMemberOnce<CalendarEventDetails>(kFormFields), "the form edits each member of the event once");

bool sameLink(const CalendarDestinationLink& a, const CalendarDestinationLink& b)
{
    return a.id == b.id && a.title == b.title && a.subtitle == b.subtitle && a.url == b.url && a.kind == b.kind;
}

}  // namespace

ContentView::ContentView(AppViewModel& viewModel, PanelRequests& panelRequests, const Compositing* compositing,
                         QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_settings(viewModel.settings())
    , m_panelRequests(panelRequests)
    , m_redraw(new RedrawScheduler([this] { render(); }, this))
    , m_cornerRadius(!compositing || compositing->blendsWindows() ? cornerRadius : 0)
    , m_watchedDetails(viewModel.eventDetails)
{
    // The window hosting the view follows this attribute.
    setAttribute(Qt::WA_TranslucentBackground, m_cornerRadius > 0);
    setFixedWidth(panelWidth);
    resize(panelWidth, panelHeight);

    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(18, 18, 18, 18);
    stack->setSpacing(18);
    // Built in the order of the form, so Tab follows it.
    stack->addWidget(makeHeader());
    stack->addWidget(makeWelcomeCard());
    stack->addWidget(makeLoadingCard());
    stack->addWidget(makeEventForm());
    stack->addWidget(makeErrorGroup());
    m_successCard = new MessageCard(QString(), ViewColors::successFill, ViewColors::green);
    m_noticeCard = new MessageCard(QString(), ViewColors::noticeFill, ViewColors::orange);
    m_showSavedEvent = new CapsuleLabelButton("calendar", tr("Show"));
    connect(m_showSavedEvent, &QAbstractButton::clicked, this, [this] { m_viewModel.showSavedEvent(); });
    auto* successRow = new QHBoxLayout;
    successRow->setSpacing(10);
    successRow->addWidget(m_successCard, 1);
    successRow->addWidget(m_showSavedEvent, 0, Qt::AlignVCenter);
    stack->addLayout(successRow);
    stack->addWidget(m_noticeCard);
    stack->addStretch(1);

    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes straight to the controls; the wheel and the bar still scroll.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Followed from the view: the bar's own palette is the style sheet's and never changes.
    PaletteFollower::follow(this, [bar = m_scroll->verticalScrollBar()] { bar->setStyleSheet(scrollBarStyle()); });
    m_scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    m_scroll->setWidget(content);

    // The destinations stay below the scrolled form, in view however long the event's texts are.
    auto* footer = new QVBoxLayout;
    footer->setContentsMargins(18, 10, 18, 18);
    footer->addWidget(makeDestinationCard());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(footer);

    connect(&m_viewModel, &ObservableObject::aboutToChange, m_redraw, &RedrawScheduler::schedule);
    connect(&m_settings, &ObservableObject::aboutToChange, m_redraw, &RedrawScheduler::schedule);
    render();
    chainTabOrder();
}

QWidget* ContentView::makeHeader()
{
    auto* header = new QWidget;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(new StyledLabel(tr("Plumcrest"), appFont(22, QFont::Bold), ViewColors::primary));
    m_headerLine = new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary,
                                   StyledLabel::Wrap::words);
    titles->addWidget(m_headerLine);

    m_close = new CloseButton;
    connect(m_close, &QAbstractButton::clicked, this, [this] { m_panelRequests.requestClose(); });

    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(titles, 1);
    layout->addWidget(m_close, 0, Qt::AlignTop);
    layout->setAlignment(titles, Qt::AlignTop);
    return header;
}

QWidget* ContentView::makeWelcomeCard()
{
    auto* card = makeCard();
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(new StyledLabel(tr("Ready when you are"), textFont(TextStyle::heading),
                                      ViewColors::primary));
    layout->addWidget(new StyledLabel(
        tr("Use the global shortcut to capture your current selection and open a prefilled event here."),
        textFont(TextStyle::subheading), ViewColors::secondary, StyledLabel::Wrap::words));
    m_pill = new ShortcutPill(QString());
    layout->addWidget(m_pill, 0, Qt::AlignLeft);
    m_welcome = card;
    return card;
}

QWidget* ContentView::makeLoadingCard()
{
    auto* card = makeCard();
    m_loadingHeading = new StyledLabel(QString(), textFont(TextStyle::heading), ViewColors::primary);
    m_loadingDetail = new StyledLabel(QString(), textFont(TextStyle::subheading), ViewColors::secondary,
                                      StyledLabel::Wrap::words);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(m_loadingHeading);
    texts->addWidget(m_loadingDetail);

    auto* status = new QHBoxLayout;
    status->setSpacing(12);
    status->addWidget(new ProgressSpinner, 0, Qt::AlignVCenter);
    status->addLayout(texts, 1);

    auto* placeholder = new RoundedSurface(ViewColors::placeholderFill, 14);
    placeholder->setFixedHeight(190);
    auto* bars = new QVBoxLayout(placeholder);
    bars->setContentsMargins(18, 18, 18, 18);
    bars->setSpacing(10);
    for (const int width : {180, 320, 290, 210}) {
        bars->addWidget(new SkeletonBar(width), 0, Qt::AlignLeft);
    }
    bars->addStretch(1);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    layout->addLayout(status);
    layout->addWidget(placeholder);
    m_loading = card;
    return card;
}

QWidget* ContentView::makeEventForm()
{
    auto* card = makeCard();
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(new StyledLabel(tr("Event Details"), textFont(TextStyle::heading),
                                      ViewColors::primary));

    m_fields = addFieldEditors<CalendarEventDetails>(
        layout, kFormFields, [](const char* caption) { return tr(caption); },
        [this](const std::function<void(CalendarEventDetails&)>& change) { edit(change); });
    m_form = card;
    return card;
}

QWidget* ContentView::makeDestinationCard()
{
    auto* card = makeCard();
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(new StyledLabel(tr("Add To Calendar"), textFont(TextStyle::heading),
                                      ViewColors::primary));
    m_destinationRow = new QHBoxLayout;
    m_destinationRow->setSpacing(8);
    layout->addLayout(m_destinationRow);
    m_destinations = card;
    return card;
}

QWidget* ContentView::makeErrorGroup()
{
    auto* group = new QWidget;
    m_errorCard = new MessageCard(QString(), ViewColors::errorFill, ViewColors::red);

    // This desktop's calendar "settings" are the consent question itself, asked again.
    m_askConsentAgain = new CapsuleLabelButton("preferences-system", tr("Ask Again"));
    connect(m_askConsentAgain, &QAbstractButton::clicked, this, [this] { m_viewModel.askCalendarConsentAgain(); });

    m_permissionRow = new QWidget;
    auto* row = new QHBoxLayout(m_permissionRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_askConsentAgain);
    row->addStretch(1);

    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_errorCard);
    layout->addWidget(m_permissionRow);
    m_errorGroup = group;
    return group;
}

void ContentView::edit(const std::function<void(CalendarEventDetails&)>& change)
{
    CalendarEventDetails details = m_viewModel.eventDetails;
    change(details);
    m_viewModel.eventDetails = std::move(details);
}

void ContentView::followEventDetails()
{
    const CalendarEventDetails& current = m_viewModel.eventDetails;
    if (current == m_watchedDetails) {
        return;
    }
    m_watchedDetails = current;
    if (m_viewModel.phase == ParserPhase::ready) {
        m_viewModel.refreshCalendarLinks();
    }
}

void ContentView::render()
{
    followEventDetails();

    m_headerLine->showText(tr("Highlight text anywhere, press %1, then confirm the event.")
                               .arg(text(m_settings.shortcutDisplayText())));
    m_pill->showText(text(m_settings.shortcutDisplayText()));

    const ParserPhase phase = m_viewModel.phase;
    const bool loading = phase == ParserPhase::capturing || phase == ParserPhase::parsing;
    const bool ready = phase == ParserPhase::ready;
    m_welcome->setVisible(!loading && !ready);
    m_loading->setVisible(loading);
    m_form->setVisible(ready);
    m_destinations->setVisible(ready);
    if (phase == ParserPhase::capturing) {
        m_loadingHeading->showText(tr("Capturing your selection"));
        m_loadingDetail->showText(tr("Reading the highlighted text from the active application."));
    } else {
        m_loadingHeading->showText(tr("Turning text into an event"));
        m_loadingDetail->showText(tr("Reading the event and filling in its details."));
    }

    const CalendarEventDetails details = m_viewModel.eventDetails;
    for (const auto& field : m_fields) {
        field.show(details);
    }
    renderDestinations();

    const auto& error = m_viewModel.errorMessage.value();
    m_errorGroup->setVisible(error.has_value());
    m_errorCard->showText(error ? text(*error) : QString());
    m_permissionRow->setVisible(m_viewModel.showCalendarSettingsAction);

    const auto& success = m_viewModel.successMessage.value();
    m_successCard->setVisible(success.has_value());
    m_successCard->showText(success ? text(*success) : QString());
    m_showSavedEvent->setVisible(success.has_value() && m_viewModel.showSavedEventAction);
    const std::string& notice = m_viewModel.userMessage;
    m_noticeCard->setVisible(!notice.empty());
    m_noticeCard->showText(text(notice));

    const bool resultShown = success.has_value() || error.has_value();
    if (resultShown && !m_resultShown) {
        revealResult();
    }
    m_resultShown = resultShown;
}

void ContentView::revealResult()
{
    // After the layout has made room for the new card: a save's result lands below the form,
    // where a user who scrolled up to check the event would not see it.
    QTimer::singleShot(0, this, [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* result = m_successCard->isVisible() ? static_cast<QWidget*>(m_successCard) : m_errorGroup;
        if (result->isVisible()) {
            m_scroll->ensureWidgetVisible(result, 0, 18);
        }
    });
}

void ContentView::renderDestinations()
{
    const std::vector<CalendarDestinationLink>& links = m_viewModel.calendarLinks;
    bool sameIds = links.size() == m_destinationButtons.size();
    for (size_t index = 0; sameIds && index < links.size(); ++index) {
        sameIds = links[index].id == m_destinationButtons[index]->link().id;
    }
    if (sameIds) {
        // Same destinations, perhaps with new drafts: update in place so focus stays put.
        for (size_t index = 0; index < links.size(); ++index) {
            if (!sameLink(links[index], m_destinationButtons[index]->link())) {
                m_destinationButtons[index]->setLink(links[index]);
            }
        }
    } else {
        for (CompactCalendarButton* button : m_destinationButtons) {
            delete button;
        }
        m_destinationButtons.clear();
        for (const CalendarDestinationLink& link : links) {
            auto* button = new CompactCalendarButton(link);
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                const CalendarDestinationLink& pressed = button->link();
                if (pressed.kind == CalendarDestinationLink::DestinationKind::localCalendar) {
                    m_viewModel.saveEvent();
                } else {
                    m_viewModel.openCalendarLink(pressed);
                }
            });
            m_destinationRow->addWidget(button, 1);
            m_destinationButtons.push_back(button);
        }
        chainTabOrder();
    }

    const CalendarEventDetails& details = m_viewModel.eventDetails;
    const bool enabled = !m_viewModel.isLoading && !details.title.empty() && !details.startDate.empty();
    for (CompactCalendarButton* button : m_destinationButtons) {
        button->setEnabled(enabled);
    }
}

void ContentView::chainTabOrder()
{
    std::vector<QWidget*> order{m_close};
    for (const auto& field : m_fields) {
        order.push_back(field.focus);
    }
    order.insert(order.end(), m_destinationButtons.begin(), m_destinationButtons.end());
    order.insert(order.end(), {m_askConsentAgain, m_showSavedEvent});
    for (size_t index = 1; index < order.size(); ++index) {
        QWidget::setTabOrder(order[index - 1], order[index]);
    }
}

void ContentView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0, ViewColors::panelGradientStart());
    gradient.setColorAt(1, ViewColors::panelGradientEnd());
    painter.fillPath(RoundedSurface::roundedPath(rect(), m_cornerRadius), gradient);
}

void ContentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Scrolled content stays inside the card's rounded corners; outside them the panel is
    // transparent.
    const QPolygon outline = RoundedSurface::roundedPath(rect(), m_cornerRadius).toFillPolygon().toPolygon();
    m_scroll->setMask(QRegion(outline));
}

}  // namespace plumcrest::views
