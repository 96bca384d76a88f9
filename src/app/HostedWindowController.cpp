#include "app/HostedWindowController.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

namespace plumcrest {

namespace {

// A main window, so that screen readers meet it as an application's frame.
std::unique_ptr<QWidget> makeWindow(QWidget* content)
{
    auto window = std::make_unique<QMainWindow>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                             | Qt::WindowCloseButtonHint
                                                             | Qt::WindowMinimizeButtonHint);
    window->setCentralWidget(content);
    return window;
}

}  // namespace

HostedWindowController::HostedWindowController(QWidget* content, const QString& title, QSize contentSize,
                                               QObject* parent)
    : QObject(parent)
    , m_window(makeWindow(content))
{
    m_window->setWindowTitle(title);
    m_window->setFixedSize(contentSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, contentSize, screen->availableGeometry()));
    }
}

HostedWindowController::~HostedWindowController() = default;

void HostedWindowController::show()
{
    if (m_window->isMinimized()) {
        m_window->showNormal();
    } else {
        m_window->show();
    }
    m_window->raise();
    m_window->activateWindow();
}

SettingsWindowController::SettingsWindowController(QWidget* settingsView, QObject* parent)
    : HostedWindowController(settingsView, tr("Settings"), contentSize, parent)
{
}

HelpWindowController::HelpWindowController(QWidget* helpView, QObject* parent)
    : HostedWindowController(helpView, tr("Help"), contentSize, parent)
{
}

AboutWindowController::AboutWindowController(QWidget* aboutView, QObject* parent)
    : HostedWindowController(aboutView, tr("About Plumcrest"), contentSize, parent)
{
}

}  // namespace plumcrest
