#include "app/AppWindow.h"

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

AppWindow::AppWindow(QWidget* content, const QString& title, QSize contentSize,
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

AppWindow::~AppWindow() = default;

void AppWindow::show()
{
    if (m_window->isMinimized()) {
        m_window->showNormal();
    } else {
        m_window->show();
    }
    m_window->raise();
    m_window->activateWindow();
}

SettingsWindow::SettingsWindow(QWidget* settingsView, QObject* parent)
    : AppWindow(settingsView, tr("Settings"), contentSize, parent)
{
}

HelpWindow::HelpWindow(QWidget* helpView, QObject* parent)
    : AppWindow(helpView, tr("Help"), contentSize, parent)
{
}

AboutWindow::AboutWindow(QWidget* aboutView, QObject* parent)
    : AppWindow(aboutView, tr("About Plumcrest"), contentSize, parent)
{
}

}  // namespace plumcrest
