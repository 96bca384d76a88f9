#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

namespace plumcrest {

// A titled, closable, minimizable window of fixed content size around one view. It is built
// hidden and centred once; closing only hides it, and show() brings the same window back. On a
// screen too small for the content the window takes the available area less a margin, and the
// view scrolls inside it.
class AppWindow : public QObject {
    Q_OBJECT

public:
    // Takes ownership of the content.
    AppWindow(QWidget* content, const QString& title, QSize contentSize, QObject* parent = nullptr);
    ~AppWindow() override;

    // Brings the window to the front and activates it, fitted to the screen it is on.
    void show();
    // Sizes the window, its frame included, to fit the area (a screen's available geometry).
    void fitInto(const QRect& available);

    QWidget& window() { return *m_window; }

private:
    std::unique_ptr<QWidget> m_window;
    QSize m_contentSize;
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
