#include "app/HostedWindowController.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace plumcrest {

HostedWindowController::HostedWindowController(QWidget* content, const QString& title, QSize contentSize,
                                               QObject* parent)
    : QObject(parent)
    , m_window(std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                      | Qt::WindowCloseButtonHint
                                                      | Qt::WindowMinimizeButtonHint))
{
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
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

}  // namespace plumcrest
