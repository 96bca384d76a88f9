#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

namespace plumcrest {

// A titled, closable, minimizable window of fixed content size around one view. It is built
// hidden and centred once; closing only hides it, and show() brings the same window back.
class HostedWindowController : public QObject {
    Q_OBJECT

public:
    // Takes ownership of the content.
    HostedWindowController(QWidget* content, const QString& title, QSize contentSize, QObject* parent = nullptr);
    ~HostedWindowController() override;

    // Brings the window to the front and activates it.
    void show();

    QWidget& window() { return *m_window; }

private:
    std::unique_ptr<QWidget> m_window;
};

class SettingsWindowController : public HostedWindowController {
    Q_OBJECT

public:
    static constexpr QSize contentSize{420, 480};

    explicit SettingsWindowController(QWidget* settingsView, QObject* parent = nullptr);
};

class HelpWindowController : public HostedWindowController {
    Q_OBJECT

public:
    static constexpr QSize contentSize{440, 320};

    explicit HelpWindowController(QWidget* helpView, QObject* parent = nullptr);
};

class AboutWindowController : public HostedWindowController {
    Q_OBJECT

public:
    static constexpr QSize contentSize{400, 420};

    explicit AboutWindowController(QWidget* aboutView, QObject* parent = nullptr);
};

}  // namespace plumcrest
