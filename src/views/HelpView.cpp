#include "views/HelpView.h"

#include "views/DebugRow.h"
#include "views/HelpStep.h"
#include "views/PaddedButton.h"
#include "views/PaletteFollower.h"
#include "views/PermissionCard.h"
#include "views/RedrawScheduler.h"
#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <iterator>
#include <utility>

namespace plumcrest::views {

namespace {

constexpr std::array<const char*, 4> steps{
    QT_TRANSLATE_NOOP("plumcrest::views::HelpView", "Highlight any date or event text in any application."),
    QT_TRANSLATE_NOOP("plumcrest::views::HelpView", "Press your global shortcut to open the quick event panel."),
    QT_TRANSLATE_NOOP("plumcrest::views::HelpView", "Review the prefilled event details and adjust them if needed."),
    QT_TRANSLATE_NOOP("plumcrest::views::HelpView",
                      "Save to your calendar or open a draft in another calendar provider."),
};

QString selectionStatus(SessionCapabilities::Selection selection)
{
    using Selection = SessionCapabilities::Selection;
    switch (selection) {
    case Selection::available:
        return HelpView::tr("Available");
    case Selection::x11ApplicationsOnly:
        return HelpView::tr("X11 applications only");
    case Selection::whilePanelOpen:
        return HelpView::tr("Read when the panel opens");
    case Selection::unavailable:
        break;
    }
    return HelpView::tr("Not available");
}

QString shortcutLine(SessionCapabilities::Shortcut shortcut, const QString& keys)
{
    using Shortcut = SessionCapabilities::Shortcut;
    switch (shortcut) {
    case Shortcut::grabbed:
        return HelpView::tr("%1 opens the panel from any application.").arg(keys);
    case Shortcut::desktopPortal:
        return HelpView::tr("%1 is bound through the desktop's shortcut settings.").arg(keys);
    case Shortcut::desktopSettings:
        break;
    }
    return HelpView::tr("This desktop gives the shortcut to no application: bind the command \"plumcrest capture\" "
                        "to a key in the desktop's keyboard settings.");
}

QString prominentStyle()
{
    const QColor accent = ViewColors::accent();
    return QStringLiteral("QPushButton { background: %1; color: white; border: 2px solid transparent;"
                          " border-radius: 5px; padding: 3px 10px; }"
                          "QPushButton:pressed { background: %2; }"
                          "QPushButton:focus { border: 2px solid %3; }")
        .arg(accent.name(), accent.darker(120).name(), accent.darker(160).name());
}

// Styled in the accent colour by the view, which follows the palette for it: the button's own
// palette is its style sheet's and does not change.
QPushButton* prominentButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAccessibleName(text);
    return button;
}

QPushButton* borderedButton(const QString& text, const QString& description)
{
    auto* button = new PaddedButton(text);
    button->setAccessibleName(text);
    button->setAccessibleDescription(description);
    return button;
}

}  // namespace

HelpView::HelpView(HelpDiagnosticsModel& diagnostics, const AppSettingsStore& settings, const AppIdentity& identity,
                   QWidget* parent)
    : QScrollArea(parent)
    , m_diagnostics(diagnostics)
    , m_settings(settings)
    , m_identity(identity)
    , m_redraw(new RedrawScheduler([this] { render(); }, this))
    , m_selectionCard(new PermissionCard(
          tr("Reading the selection"),
          tr("How Plumcrest reads the text you highlight in other applications on this desktop.")))
    , m_shortcutLine(new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary,
                                     StyledLabel::Wrap::words))
    , m_openKeyboardSettings(borderedButton(tr("Open Keyboard Settings"), tr("Keyboard settings")))
    , m_calendarCard(new PermissionCard(
          tr("Calendar"), tr("Needed only when you choose Calendar, so the event can be saved to your calendar.")))
    , m_permissionMessage(new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary,
                                          StyledLabel::Wrap::words))
    , m_debugToggle(new QToolButton)
    , m_debugContent(new QWidget)
    , m_selectionRow(new DebugRow(tr("Reading the selection")))
    , m_calendarRow(new DebugRow(tr("Calendar status")))
    , m_appIdRow(new DebugRow(tr("Application ID")))
    , m_programRow(new DebugRow(tr("Program")))
{
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(tr("How to use Plumcrest"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    PaletteFollower::follow(this, [this] {
        QPalette windowPalette = palette();
        windowPalette.setColor(QPalette::Window, ViewColors::windowBackground());
        setPalette(windowPalette);
    });
    viewport()->setBackgroundRole(QPalette::Window);

    auto* content = new QWidget;
    content->setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);

    layout->addWidget(
        new StyledLabel(tr("How to use Plumcrest"), appFont(24, QFont::Bold), ViewColors::primary));
    for (size_t index = 0; index < steps.size(); ++index) {
        layout->addWidget(new HelpStep(QString::number(index + 1), tr(steps[index])));
    }

    auto* verify = prominentButton(tr("Verify / Request"));
    PaletteFollower::follow(this, [verify] { verify->setStyleSheet(prominentStyle()); });
    auto* openCalendar = borderedButton(tr("Ask Again"), tr("Answer the calendar question again"));
    m_selectionCard->addContent(m_shortcutLine);
    m_selectionCard->addAction(m_openKeyboardSettings);
    m_calendarCard->addAction(verify);
    m_calendarCard->addAction(openCalendar);
    connect(m_openKeyboardSettings, &QPushButton::clicked, this, [this] { m_diagnostics.openKeyboardSettings(); });
    connect(verify, &QPushButton::clicked, this, [this] { m_diagnostics.requestCalendarPermission(); });
    connect(openCalendar, &QPushButton::clicked, this, [this] { m_diagnostics.askCalendarConsentAgain(); });

    auto* permissions = new QVBoxLayout;
    permissions->setSpacing(12);
    permissions->addWidget(
        new StyledLabel(tr("Permissions"), textFont(TextStyle::heading), ViewColors::primary));
    permissions->addWidget(m_selectionCard);
    permissions->addWidget(m_calendarCard);
    layout->addLayout(permissions);

    m_permissionMessage->setVisible(false);
    layout->addWidget(m_permissionMessage);
    layout->addLayout(makeCalendarFileGroup());
    layout->addWidget(new StyledLabel(tr("Tip: You can change the shortcut and launch-at-login behavior from "
                                         "Settings in the tray icon's menu, or with the command \"plumcrest "
                                         "settings\"."),
                                      textFont(TextStyle::caption), ViewColors::secondary, StyledLabel::Wrap::words));

    m_debugToggle->setText(tr("Debug Status"));
    m_debugToggle->setAccessibleName(tr("Debug Status"));
    m_debugToggle->setCheckable(true);
    m_debugToggle->setAutoRaise(true);
    m_debugToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_debugToggle->setArrowType(Qt::RightArrow);
    m_debugToggle->setFont(textFont(TextStyle::subheading, QFont::DemiBold));
    // A disclosure label, not a toggle button: no frame in either state. Set again for each
    // palette, which the style sheet would otherwise keep as it first found it.
    PaletteFollower::follow(this, [toggle = m_debugToggle] {
        toggle->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"
                                             "QToolButton:focus { text-decoration: underline; }"));
    });
    connect(m_debugToggle, &QToolButton::toggled, this, &HelpView::setShowDebugStatus);

    auto* debugLayout = new QVBoxLayout(m_debugContent);
    debugLayout->setContentsMargins(0, 8, 0, 0);
    debugLayout->setSpacing(10);
    for (DebugRow* row : {m_selectionRow, m_calendarRow, m_appIdRow, m_programRow}) {
        debugLayout->addWidget(row);
    }
    m_debugContent->setVisible(false);

    auto* debugGroup = new QVBoxLayout;
    debugGroup->setSpacing(0);
    debugGroup->addWidget(m_debugToggle, 0, Qt::AlignLeft);
    debugGroup->addWidget(m_debugContent);
    layout->addLayout(debugGroup);
    layout->addStretch(1);

    setWidget(content);
    // The cards' buttons come first, then the disclosure and the values it reveals, in reading
    // order, whatever order the widgets were made in.
    QWidget* const tabOrder[] = {m_openKeyboardSettings,
                                 verify,
                                 openCalendar,
                                 m_copyCalendarFile,
                                 m_debugToggle,
                                 m_selectionRow->valueLabel(),
                                 m_calendarRow->valueLabel(),
                                 m_appIdRow->valueLabel(),
                                 m_programRow->valueLabel()};
    for (size_t index = 1; index < std::size(tabOrder); ++index) {
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    }
    connect(&m_diagnostics, &ObservableObject::aboutToChange, m_redraw, &RedrawScheduler::schedule);
    connect(&m_settings, &ObservableObject::aboutToChange, m_redraw, &RedrawScheduler::schedule);
    render();
}

QLayout* HelpView::makeCalendarFileGroup()
{
    m_targetCalendar = new StyledLabel(QString(), textFont(TextStyle::subheading), ViewColors::primary,
                                       StyledLabel::Wrap::words);
    m_calendarFile = new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary,
                                     StyledLabel::Wrap::words);
    m_calendarFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_copyCalendarFile = borderedButton(tr("Copy"), tr("Copy the calendar file's path"));
    connect(m_copyCalendarFile, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(m_diagnostics.calendarFile)); });

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(10);
    fileRow->addWidget(m_calendarFile, 1);
    fileRow->addWidget(m_copyCalendarFile, 0, Qt::AlignVCenter);

    auto* group = new QVBoxLayout;
    group->setSpacing(8);
    group->addWidget(m_targetCalendar);
    group->addWidget(new StyledLabel(tr("Calendar file"), textFont(TextStyle::heading), ViewColors::primary));
    group->addWidget(new StyledLabel(
        tr("Where the desktop keeps no calendars of its own, events are saved to this file. To see them, add it as "
           "a calendar: in KOrganizer, Settings \u2192 Configure KOrganizer \u2192 Calendars \u2192 Add \u2192 "
           "Calendar in Local File; in Thunderbird, File \u2192 New \u2192 Calendar \u2192 On the Network, with "
           "the file's address (file:// followed by the path) as its location."),
        textFont(TextStyle::caption), ViewColors::secondary, StyledLabel::Wrap::words));
    group->addLayout(fileRow);
    return group;
}

void HelpView::setShowDebugStatus(bool shown)
{
    m_showDebugStatus = shown;
    m_debugToggle->setChecked(shown);
    m_debugToggle->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    m_debugContent->setVisible(shown);
}

void HelpView::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    m_diagnostics.refresh();
}

void HelpView::render()
{
    const SessionCapabilities capabilities = m_diagnostics.capabilities;
    const QString selection = selectionStatus(capabilities.selection);
    const QString calendarStatus = QString::fromStdString(m_diagnostics.calendarStatus);
    m_selectionCard->showStatus(selection);
    m_shortcutLine->showText(shortcutLine(capabilities.shortcut, QString::fromStdString(m_settings.shortcutDisplayText())));
    m_openKeyboardSettings->setVisible(capabilities.shortcut == SessionCapabilities::Shortcut::desktopSettings);
    m_calendarCard->showStatus(calendarStatus);

    const auto& message = m_diagnostics.permissionMessage.value();
    m_permissionMessage->setVisible(message.has_value());
    m_permissionMessage->showText(message ? QString::fromStdString(*message) : QString());

    m_selectionRow->showValue(selection);
    m_calendarRow->showValue(calendarStatus);
    const auto& target = m_diagnostics.targetCalendar.value();
    m_targetCalendar->setVisible(target.has_value());
    m_targetCalendar->showText(target ? tr("New events go to \u201c%1\u201d.").arg(QString::fromStdString(*target))
                                      : QString());
    m_calendarFile->showText(QString::fromStdString(m_diagnostics.calendarFile));
    const auto identifier = m_identity.applicationId();
    m_appIdRow->showValue(identifier ? QString::fromStdString(*identifier) : tr("Missing"));
    m_programRow->showValue(QString::fromStdString(m_identity.executablePath()));
}

}  // namespace plumcrest::views
