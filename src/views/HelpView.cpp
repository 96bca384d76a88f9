#include "views/HelpView.h"

#include "views/DebugRow.h"
#include "views/HelpStep.h"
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

constexpr std::array<std::pair<const char*, const char*>, 4> steps{{
    {"1", "Highlight any date or event text in any app on your Mac."},
    {"2", "Press your global shortcut to open the quick event panel."},
    {"3", "Review the prefilled event details and adjust them if needed."},
    {"4", "Save to Apple Calendar or open another calendar provider."},
}};

QPushButton* prominentButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAccessibleName(text);
    const QColor accent = ViewColors::accent();
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: 2px solid transparent;"
                                         " border-radius: 5px; padding: 3px 10px; }"
                                         "QPushButton:pressed { background: %2; }"
                                         "QPushButton:focus { border: 2px solid %3; }")
                              .arg(accent.name(), accent.darker(120).name(), accent.darker(160).name()));
    return button;
}

QPushButton* borderedButton(const QString& text, const QString& description)
{
    auto* button = new QPushButton(text);
    button->setAccessibleName(text);
    button->setAccessibleDescription(description);
    return button;
}

}  // namespace

HelpView::HelpView(HelpDiagnosticsModel& diagnostics, const AppIdentity& identity, QWidget* parent)
    : QScrollArea(parent)
    , m_diagnostics(diagnostics)
    , m_identity(identity)
    , m_redraw(new RedrawScheduler([this] { render(); }, this))
    , m_accessibilityCard(new PermissionCard(
          QStringLiteral("Accessibility"),
          QStringLiteral("Needed so the app can read highlighted text from the currently focused app.")))
    , m_calendarCard(new PermissionCard(
          QStringLiteral("Calendar"),
          QStringLiteral("Needed only when you choose Apple Calendar, so the event can be created on this Mac.")))
    , m_permissionMessage(new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary(),
                                          StyledLabel::Wrap::words))
    , m_debugToggle(new QToolButton)
    , m_debugContent(new QWidget)
    , m_trustedRow(new DebugRow(QStringLiteral("Accessibility trusted")))
    , m_calendarRow(new DebugRow(QStringLiteral("Calendar status")))
    , m_bundleIdRow(new DebugRow(QStringLiteral("Bundle ID")))
    , m_bundlePathRow(new DebugRow(QStringLiteral("Bundle path")))
{
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(QStringLiteral("How to use Plumcrest"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, ViewColors::windowBackground());
    setPalette(windowPalette);
    viewport()->setBackgroundRole(QPalette::Window);

    auto* content = new QWidget;
    content->setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);

    layout->addWidget(
        new StyledLabel(QStringLiteral("How to use Plumcrest"), systemFont(24, QFont::Bold), ViewColors::primary()));
    for (const auto& [number, text] : steps) {
        layout->addWidget(new HelpStep(QString::fromLatin1(number), QString::fromUtf8(text)));
    }

    auto* prompt = prominentButton(QStringLiteral("Prompt"));
    auto* openAccessibility = borderedButton(QStringLiteral("Open Settings"), QStringLiteral("Accessibility settings"));
    auto* verify = prominentButton(QStringLiteral("Verify / Request"));
    auto* openCalendar = borderedButton(QStringLiteral("Open Settings"), QStringLiteral("Calendar settings"));
    m_accessibilityCard->addAction(prompt);
    m_accessibilityCard->addAction(openAccessibility);
    m_calendarCard->addAction(verify);
    m_calendarCard->addAction(openCalendar);
    connect(prompt, &QPushButton::clicked, this, [this] { m_diagnostics.promptAccessibilityPermission(); });
    connect(openAccessibility, &QPushButton::clicked, this, [this] { m_diagnostics.openAccessibilitySettings(); });
    connect(verify, &QPushButton::clicked, this, [this] { m_diagnostics.requestCalendarPermission(); });
    connect(openCalendar, &QPushButton::clicked, this, [this] { m_diagnostics.openCalendarSettings(); });

    auto* permissions = new QVBoxLayout;
    permissions->setSpacing(12);
    permissions->addWidget(
        new StyledLabel(QStringLiteral("Permissions"), textFont(TextStyle::headline), ViewColors::primary()));
    permissions->addWidget(m_accessibilityCard);
    permissions->addWidget(m_calendarCard);
    layout->addLayout(permissions);

    m_permissionMessage->setVisible(false);
    layout->addWidget(m_permissionMessage);
    layout->addLayout(makeCalendarFileGroup());
    layout->addWidget(new StyledLabel(QStringLiteral("Tip: You can change the shortcut and launch-at-login behavior "
                                                     "from Settings in the menu bar context menu."),
                                      textFont(TextStyle::caption), ViewColors::secondary(), StyledLabel::Wrap::words));

    m_debugToggle->setText(QStringLiteral("Debug Status"));
    m_debugToggle->setAccessibleName(QStringLiteral("Debug Status"));
    m_debugToggle->setCheckable(true);
    m_debugToggle->setAutoRaise(true);
    m_debugToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_debugToggle->setArrowType(Qt::RightArrow);
    m_debugToggle->setFont(textFont(TextStyle::subheadline, QFont::DemiBold));
    // A disclosure label, not a toggle button: no frame in either state.
    m_debugToggle->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"
                                                "QToolButton:focus { text-decoration: underline; }"));
    connect(m_debugToggle, &QToolButton::toggled, this, &HelpView::setShowDebugStatus);

    auto* debugLayout = new QVBoxLayout(m_debugContent);
    debugLayout->setContentsMargins(0, 8, 0, 0);
    debugLayout->setSpacing(10);
    for (DebugRow* row : {m_trustedRow, m_calendarRow, m_bundleIdRow, m_bundlePathRow}) {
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
    QWidget* const tabOrder[] = {prompt,
                                 openAccessibility,
                                 verify,
                                 openCalendar,
                                 m_copyCalendarFile,
                                 m_debugToggle,
                                 m_trustedRow->valueLabel(),
                                 m_calendarRow->valueLabel(),
                                 m_bundleIdRow->valueLabel(),
                                 m_bundlePathRow->valueLabel()};
    for (size_t index = 1; index < std::size(tabOrder); ++index) {
        QWidget::setTabOrder(tabOrder[index - 1], tabOrder[index]);
    }
    connect(&m_diagnostics, &ObservableObject::willChange, m_redraw, &RedrawScheduler::schedule);
    render();
}

QLayout* HelpView::makeCalendarFileGroup()
{
    m_targetCalendar = new StyledLabel(QString(), textFont(TextStyle::subheadline), ViewColors::primary(),
                                       StyledLabel::Wrap::words);
    m_calendarFile = new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary(),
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
    group->addWidget(new StyledLabel(tr("Calendar file"), textFont(TextStyle::headline), ViewColors::primary()));
    group->addWidget(new StyledLabel(
        tr("Where the desktop keeps no calendars of its own, events are saved to this file. To see them, add it as "
           "a calendar: in KOrganizer, Settings \u2192 Configure KOrganizer \u2192 Calendars \u2192 Add \u2192 "
           "Calendar in Local File; in Thunderbird, File \u2192 New \u2192 Calendar \u2192 On the Network, with "
           "the file's address (file:// followed by the path) as its location."),
        textFont(TextStyle::caption), ViewColors::secondary(), StyledLabel::Wrap::words));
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
    const bool trusted = m_diagnostics.accessibilityEnabled;
    const QString calendarStatus = QString::fromStdString(m_diagnostics.calendarStatus);
    m_accessibilityCard->showStatus(trusted ? QStringLiteral("Enabled") : QStringLiteral("Not enabled"));
    m_calendarCard->showStatus(calendarStatus);

    const auto& message = m_diagnostics.permissionMessage.value();
    m_permissionMessage->setVisible(message.has_value());
    m_permissionMessage->showText(message ? QString::fromStdString(*message) : QString());

    m_trustedRow->showValue(trusted ? QStringLiteral("Yes") : QStringLiteral("No"));
    m_calendarRow->showValue(calendarStatus);
    const auto& target = m_diagnostics.targetCalendar.value();
    m_targetCalendar->setVisible(target.has_value());
    m_targetCalendar->showText(target ? tr("New events go to \u201c%1\u201d.").arg(QString::fromStdString(*target))
                                      : QString());
    m_calendarFile->showText(QString::fromStdString(m_diagnostics.calendarFile));
    const auto identifier = m_identity.applicationId();
    m_bundleIdRow->showValue(identifier ? QString::fromStdString(*identifier) : QStringLiteral("Missing"));
    m_bundlePathRow->showValue(QString::fromStdString(m_identity.executablePath()));
}

}  // namespace plumcrest::views
