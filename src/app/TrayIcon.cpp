#include "app/TrayIcon.h"

#include "platform/linux/AppIconTheme.h"
#include "platform/linux/QtScreens.h"

#include <plumcrest/BuildConfig.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

namespace plumcrest {

namespace {

QPixmap drawIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 32.0, side / 32.0);

    const QColor ink(0x2b, 0x2f, 0x36);
    const QColor paper(0xfa, 0xfa, 0xfa);
    const QColor accent(0x7a, 0x3e, 0x9d);

    // The calendar sheet with its header band and two binding rings.
    const QRectF sheet(2.5, 5.5, 23, 22);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(paper);
    painter.drawRoundedRect(sheet, 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    QPainterPath header;
    header.addRoundedRect(QRectF(2.5, 5.5, 23, 7), 3, 3);
    header.addRect(QRectF(2.5, 9.5, 23, 3));
    painter.drawPath(header.simplified());
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8.5, 3), QPointF(8.5, 7.5));
    painter.drawLine(QPointF(19.5, 3), QPointF(19.5, 7.5));
    painter.setPen(Qt::NoPen);
    for (const QPointF cell : {QPointF(6, 16), QPointF(11, 16), QPointF(16, 16), QPointF(6, 21), QPointF(11, 21)}) {
        painter.drawRect(QRectF(cell, QSizeF(3, 3)));
    }

    // The plus badge over the lower right corner.
    painter.setBrush(accent);
    painter.setPen(QPen(paper, 1.5));
    painter.drawEllipse(QPointF(23.5, 23.5), 7.5, 7.5);
    painter.setPen(QPen(paper, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(23.5, 19.5), QPointF(23.5, 27.5));
    painter.drawLine(QPointF(19.5, 23.5), QPointF(27.5, 23.5));
    return pixmap;
}

const QString accessibleName = QStringLiteral("Plumcrest");

// An open popup menu holds the keyboard, and Qt matches a shortcut of a menu's item only
// through the menu's own place in a menu bar, which a tray menu lacks; the menu therefore
// answers its items' shortcuts itself.
class TrayMenu : public QMenu {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QKeySequence pressed(event->keyCombination());
        for (QAction* action : actions()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed && action->isEnabled()) {
                hide();
                action->trigger();
                return;
            }
        }
        QMenu::keyPressEvent(event);
    }
};

}  // namespace

QIcon TrayIcon::drawnIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(drawIcon(side));
    }
    return icon;
}

QIcon TrayIcon::themedIcon()
{
    const QString name = QString::fromUtf8(build::kAppId.data(),
                                           static_cast<qsizetype>(build::kAppId.size()))
                         + QStringLiteral("-symbolic");
    // Installed under a prefix of its own, the icon is where the toolkit does not look by itself.
    const QString ownIcons = AppIconTheme::privateSearchPath(QCoreApplication::applicationDirPath(), name);
    if (!ownIcons.isEmpty() && !QIcon::themeSearchPaths().contains(ownIcons)) {
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << ownIcons);
    }
    return QIcon::fromTheme(name, drawnIcon());
}

TrayIcon::TrayIcon(PanelWindow* panelWindow,
                                           SettingsWindow* settingsWindow,
                                           HelpWindow* helpWindow, Commands commands,
                                           std::shared_ptr<LateTrayHost> lateTrayHost, QObject* parent)
    : QObject(parent)
    , m_panelWindow(panelWindow)
    , m_settingsWindow(settingsWindow)
    , m_helpWindow(helpWindow)
    , m_commands(std::move(commands))
    , m_lateTrayHost(std::move(lateTrayHost))
{
    buildMenu();
    m_systemTrayIcon.setIcon(themedIcon());
    // Tray hosts and screen readers name an item by its tool tip; there is no text beside the image.
    m_systemTrayIcon.setToolTip(accessibleName);
    m_systemTrayIcon.setContextMenu(m_menu.get());
    connect(&m_systemTrayIcon, &QSystemTrayIcon::activated, this, &TrayIcon::handleActivation);
    // With a host on the bus the toolkit's item would go there too, named and drawn its own way.
    if (!m_lateTrayHost || !m_lateTrayHost->isHostRunning()) {
        m_systemTrayIcon.show();
    }
    if (m_lateTrayHost) {
        m_lateTrayHost->offer(m_systemTrayIcon.icon(), accessibleName, *m_menu,
                              [controller = QPointer<TrayIcon>(this)] {
                                  if (controller) {
                                      controller->handleActivation(QSystemTrayIcon::Trigger);
                                  }
                              });
    }
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::handleActivation(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        showContextMenu();
        break;
    // Qt reports a quick second left click as a double click only; it still toggles the panel.
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        if (m_panelWindow) {
            m_panelWindow->toggleFromTrayIcon(iconFrame());
        }
        break;
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
}

void TrayIcon::buildMenu()
{
    m_menu = std::make_unique<TrayMenu>();
    m_menu->setObjectName(QStringLiteral("TrayMenu"));
    m_menu->addAction(tr("&Help"), this, &TrayIcon::openHelp);
    m_menu->addAction(tr("&About"), this, &TrayIcon::openAbout);
    m_menu->addAction(tr("&Report Bugs"), this, &TrayIcon::openBugReport);
    m_menu->addSeparator();
    m_menu->addAction(tr("&Settings"), QKeySequence(Qt::CTRL | Qt::Key_Comma), this,
                      &TrayIcon::openSettings);
    m_menu->addSeparator();
    m_menu->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &TrayIcon::quitApp);
}

void TrayIcon::showContextMenu()
{
    if (m_panelWindow) {
        m_panelWindow->close();
    }
    // An embedded tray item opens its menu itself before it reports the click.
    if (!m_menu->isVisible()) {
        const QRect geometry = m_systemTrayIcon.geometry();
        m_menu->popup(geometry.isValid() ? geometry.bottomLeft() : QCursor::pos());
    }
}

std::optional<ScreenRect> TrayIcon::iconFrame() const
{
    const QRect geometry = m_systemTrayIcon.geometry();
    if (!geometry.isValid()) {
        return std::nullopt;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    return QtScreens::fromQt(geometry, primary ? primary->geometry() : QRect());
}

void TrayIcon::openHelp()
{
    if (m_helpWindow) {
        m_helpWindow->show();
    }
}

void TrayIcon::openAbout()
{
    if (m_commands.openAbout) {
        m_commands.openAbout();
    }
}

void TrayIcon::openBugReport()
{
    if (m_commands.openBugReport) {
        m_commands.openBugReport();
    }
}

void TrayIcon::openSettings()
{
    if (m_settingsWindow) {
        m_settingsWindow->show();
    }
}

void TrayIcon::quitApp()
{
    QCoreApplication::quit();
}

}  // namespace plumcrest
