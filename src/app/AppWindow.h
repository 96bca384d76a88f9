#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

namespace plumcrest {

// A titled, closable, minimizable window of fixed content size around one view. It is built
// hidden and centred once; closing only hides it, and show() brings the same window back.
class AppWindow : public QObject {
    Q_OBJECT

public:
    // Takes ownership of the content.
    AppWindow(QWidget* content, const QString& title, QSize contentSize, QObject* parent = nullptr);
    ~AppWindow() override;

    // Brings the window to the front and activates it.
    void show();

    QWidget& window() { return *m_window; }

private:
    std::unique_ptr<QWidget> m_window;
};

class SettingsWindow : public AppWindow {
    Q_OBJECT

public:
    static constexpr QSize contentSize{420, 480};

    explicit SettingsWindow(QWidget* settingsView, QObject* parent = nullptr);
};

class HelpWindow : public AppWindow {
    Q_OBJECT

public:
    static constexpr QSize contentSize{440, 320};

    explicit HelpWindow(QWidget* helpView, QObject* parent = nullptr);
};

class AboutWindow : public AppWindow {
    Q_OBJECT

public:
    static constexpr QSize contentSize{400, 420};

    explicit AboutWindow(QWidget* aboutView, QObject* parent = nullptr);
};

}  // namespace plumcrest
