#include "views/SettingsView.h"

#include "model/DesktopSession.h"
#include "views/MiddleElidingComboBox.h"
#include "views/RedrawScheduler.h"
#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ToggleSwitch.h"
#include "views/ViewColors.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace plumcrest::views {

namespace {

// On Linux Qt names a combo box after its current entry; a picker is named after what it picks,
// and its entry is its value.
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) {
            return static_cast<QComboBox*>(widget())->currentText();
        }
        return QAccessibleWidget::text(kind);
    }
};

constexpr const char* kShortcutPickerName = "ShortcutPicker";
constexpr const char* kCalendarPickerName = "CalendarPicker";

QAccessibleInterface* pickerAccessible(const QString&, QObject* object)
{
    if (object->objectName() == QLatin1String(kShortcutPickerName) ||
        object->objectName() == QLatin1String(kCalendarPickerName)) {
        if (auto* box = qobject_cast<QComboBox*>(object)) {
            return new NamedComboBoxAccessible(box);
        }
    }
    return nullptr;
}

}  // namespace

SettingsView::SettingsView(AppViewModel& viewModel, QWidget* parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_settings(viewModel.settings())
    , m_redraw(new RedrawScheduler([this] { render(); }, this))
    , m_launchAtLogin(new ToggleSwitch(tr("Launch at login")))
    , m_shortcutMenu(new QComboBox)
    , m_calendarMenu(new MiddleElidingComboBox)
    , m_currentShortcut(new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary))
    , m_shortcutUnavailable(
          new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary, StyledLabel::Wrap::words))
    , m_trayMissing(
          new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::secondary, StyledLabel::Wrap::words))
    , m_launchAtLoginError(
          new StyledLabel(QString(), textFont(TextStyle::caption), ViewColors::red, StyledLabel::Wrap::words))
{
    // Before the pickers' first accessibility event, which makes and keeps its interface.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&pickerAccessible);
        return true;
    }();
    static_cast<void>(factoryInstalled);
    m_shortcutMenu->setObjectName(QLatin1String(kShortcutPickerName));
    m_calendarMenu->setObjectName(QLatin1String(kCalendarPickerName));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(new StyledLabel(tr("Settings"), appFont(24, QFont::Bold), ViewColors::primary));
    header->addWidget(new StyledLabel(tr("Choose how Plumcrest should behave in the background."),
                                      textFont(TextStyle::subheading), ViewColors::secondary,
                                      StyledLabel::Wrap::words));

    for (const ShortcutKey key : ShortcutKey::allCases()) {
        m_shortcutMenu->addItem(QString::fromStdString(AppSettingsStore::shortcutText(key)), QString::fromStdString(key.rawValue()));
    }
    m_shortcutMenu->setAccessibleName(tr("Shortcut key"));
    m_shortcutMenu->setMaxVisibleItems(static_cast<int>(ShortcutKey::count));
    m_shortcutMenu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* shortcutTitle = new StyledLabel(tr("Shortcut key"),
                                          textFont(TextStyle::subheading, QFont::DemiBold), ViewColors::primary);
    shortcutTitle->setBuddy(m_shortcutMenu);

    auto* shortcutGroup = new QVBoxLayout;
    shortcutGroup->setSpacing(8);
    shortcutGroup->addWidget(shortcutTitle);
    shortcutGroup->addWidget(m_shortcutMenu);
    shortcutGroup->addWidget(m_currentShortcut);

    m_calendarMenu->setAccessibleName(tr("Save events to"));
    auto* calendarTitle = new StyledLabel(tr("Save events to"), textFont(TextStyle::subheading, QFont::DemiBold),
                                          ViewColors::primary);
    calendarTitle->setBuddy(m_calendarMenu);
    auto* calendarGroup = new QVBoxLayout;
    calendarGroup->setSpacing(8);
    calendarGroup->addWidget(calendarTitle);
    calendarGroup->addWidget(m_calendarMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);
    layout->addLayout(header);
    layout->addWidget(m_trayMissing);
    layout->addWidget(m_launchAtLogin);
    layout->addLayout(shortcutGroup);
    layout->addLayout(calendarGroup);
    layout->addWidget(m_shortcutUnavailable);
    layout->addWidget(m_launchAtLoginError);
    layout->addStretch(1);

    connect(m_launchAtLogin, &ToggleSwitch::flipRequested, this,
            [this](bool wished) { m_settings.setLaunchAtLogin(wished); });
    // Only a choice made by the user: showing the store's letter does not count as one.
    connect(m_shortcutMenu, &QComboBox::activated, this,
            [this](int index) { m_viewModel.updateShortcutKey(ShortcutKey::allCases().at(static_cast<size_t>(index))); });
    connect(m_calendarMenu, &QComboBox::activated, this,
            [this](int index) { m_settings.setCalendarChoice(m_calendarMenu->itemData(index).toString().toStdString()); });
    connect(&m_viewModel, &ObservableObject::aboutToChange, m_redraw, &RedrawScheduler::schedule);
    connect(&m_settings, &ObservableObject::aboutToChange, m_redraw, &RedrawScheduler::schedule);
    render();
}

void SettingsView::render()
{
    m_launchAtLogin->showValue(m_settings.launchAtLogin());

    const ShortcutKey key = m_settings.shortcutKey();
    const auto& letters = ShortcutKey::allCases();
    const auto position = std::find(letters.begin(), letters.end(), key) - letters.begin();
    if (m_shortcutMenu->currentIndex() != position) {
        m_shortcutMenu->setCurrentIndex(static_cast<int>(position));
    }
    const QString shortcut = QString::fromStdString(m_settings.shortcutDisplayText());
    m_currentShortcut->showText(tr("Current shortcut: %1").arg(shortcut));

    const bool unavailable = m_settings.shortcutUnavailable();
    m_shortcutUnavailable->setVisible(unavailable);
    m_shortcutUnavailable->showText(
        isWaylandSession()
            ? tr("This desktop does not let applications take global shortcuts. To use %1, bind it to the "
                 "command \"plumcrest capture\" in the keyboard shortcuts of your desktop's settings.")
                  .arg(shortcut)
            : tr("Another application already uses %1. Choose another letter, or free the shortcut in that "
                 "application.")
                  .arg(shortcut));

    m_trayMissing->setVisible(!m_viewModel.trayIconShown);
    m_trayMissing->showText(tr("This desktop shows no tray icon, so Plumcrest keeps running in the background: "
                               "press %1 to capture highlighted text, or run \"plumcrest settings\" to open this "
                               "window again.")
                                .arg(shortcut));

    renderCalendarChoices();

    const auto& error = m_settings.launchAtLoginError().value();
    m_launchAtLoginError->setVisible(error.has_value());
    m_launchAtLoginError->showText(error ? QString::fromStdString(*error) : QString());
}

void SettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_settings.refreshCalendarChoices();
}

void SettingsView::renderCalendarChoices()
{
    const std::vector<CalendarChoice>& choices = m_settings.calendarChoices();
    const std::optional<std::string>& chosen = m_settings.calendarChoice();
    const bool chosenListed = chosen && std::any_of(choices.begin(), choices.end(),
                                                    [&](const CalendarChoice& c) { return c.id == *chosen; });
    m_calendarMenu->clear();
    for (const CalendarChoice& choice : choices) {
        const QString name = QString::fromStdString(choice.name);
        const QString text = choice.account.empty() ? name
                                                    : tr("%1 \u2014 %2").arg(name, QString::fromStdString(choice.account));
        m_calendarMenu->addItem(text, QString::fromStdString(choice.id));
        if (chosenListed ? choice.id == *chosen : choice.isDefault) {
            m_calendarMenu->setCurrentIndex(m_calendarMenu->count() - 1);
        }
    }
    m_calendarMenu->setEnabled(!choices.empty());
}

}  // namespace plumcrest::views
