#include "app/AppWindow.h"

#include "app/PanelPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace plumcrest {

namespace {

// A main window, so that screen readers meet it as an application's frame. The content keeps
// its height and scrolls in a shorter window.
std::unique_ptr<QWidget> makeWindow(QWidget* content, QSize contentSize)
{
    auto window = std::make_unique<QMainWindow>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                             | Qt::WindowCloseButtonHint
                                                             | Qt::WindowMinimizeButtonHint);
    content->setMinimumHeight(contentSize.height());
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    window->setCentralWidget(scroll);
    return window;
}

// The height the window manager's frame adds: known once the window was shown, estimated before.
int frameHeight(const QWidget& window)
{
    if (window.isVisible()) {
        return window.frameGeometry().height() - window.geometry().height();
    }
    return window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

}  // namespace

AppWindow::AppWindow(QWidget* content, const QString& title, QSize contentSize,
                                               QObject* parent)
    : QObject(parent)
    , m_window(makeWindow(content, contentSize))
    , m_contentSize(contentSize)
{
    m_window->setWindowTitle(title);
    m_window->setFixedSize(contentSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        fitInto(screen->availableGeometry());
        m_window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, m_window->size(), screen->availableGeometry()));
    }
}

void AppWindow::fitInto(const QRect& available)
{
    const int frame = frameHeight(*m_window);
    const PanelSize fitted = fittedSize({static_cast<double>(m_contentSize.width()),
                                         static_cast<double>(m_contentSize.height())},
                                        {0, 0, static_cast<double>(available.width()),
                                         static_cast<double>(available.height() - frame)});
    m_window->setFixedSize(static_cast<int>(fitted.width), static_cast<int>(fitted.height));
}

AppWindow::~AppWindow() = default;

void AppWindow::show()
{
    if (const QScreen* screen = m_window->screen()) {
        fitInto(screen->availableGeometry());
    }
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
