#include "app/QuickEventPanel.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace plumcrest {

namespace {

// Screen readers meet the panel as what it is to the user, a small dialog over their work,
// rather than as a plain window.
QAccessibleInterface* accessibleAsDialog(const QString& className, QObject* object)
{
    if (className == QLatin1String(QuickEventPanel::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    }
    return nullptr;
}

Qt::WindowFlags flagsFor(PanelWindowKind kind)
{
    if (kind == PanelWindowKind::byCompositor) {
        return Qt::Window | Qt::FramelessWindowHint;
    }
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

}  // namespace

QuickEventPanel::QuickEventPanel(QWidget* content, PanelWindowKind kind)
    : QWidget(nullptr, flagsFor(kind))
    , m_kind(kind)
{
    setAttribute(Qt::WA_ShowWithoutActivating, kind == PanelWindowKind::nearPointer);
    // See-through only where the content is: without a compositing manager it paints itself opaque.
    setAttribute(Qt::WA_TranslucentBackground, content->testAttribute(Qt::WA_TranslucentBackground));
    setObjectName(QStringLiteral("QuickEventPanel"));
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&accessibleAsDialog);
        return true;
    }();
    static_cast<void>(accessibleFactoryInstalled);
    // Never drawn (the panel has no title bar), but window lists and screen readers name it.
    setWindowTitle(tr("Quick Event"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // Presses on child widgets never reach this widget's own handlers, and the content may add
    // children later, so presses are watched application-wide.
    qApp->installEventFilter(this);
}

QuickEventPanel::~QuickEventPanel()
{
    qApp->removeEventFilter(this);
}

bool QuickEventPanel::acceptsFocus() const
{
    return windowHandle() && !windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

bool QuickEventPanel::event(QEvent* event)
{
    // Only a panel the user clicked into has been active on purpose; one that never was keeps
    // floating while the user works elsewhere. A question of ours over the panel (the calendar
    // consent) takes the activation for a moment, and the user's work in the panel goes on after it.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && acceptsFocus() && !ownWindowOver()) {
        hide();
    }
    return QWidget::event(event);
}

bool QuickEventPanel::ownWindowOver() const
{
    // The window taking the activation, or the one just closing, which may still count as active
    // while the activation comes back; a window being shown may not count as visible yet.
    if (const QWidget* active = QApplication::activeWindow(); active && active->parentWidget() == this) {
        return true;
    }
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && !child->isHidden()) {
            return true;
        }
    }
    return false;
}

bool QuickEventPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this && !acceptsFocus()) {
        becomeFocusable();
    }
    // The keyboard goes back to the panel once a question over it is answered, so that leaving
    // the panel afterwards hides it as before.
    if (event->type() == QEvent::Hide && watched->isWidgetType() && isVisible() && acceptsFocus()) {
        const auto* closed = static_cast<QWidget*>(watched);
        if (closed->isWindow() && closed->parentWidget() == this) {
            activateWindow();
        }
    }
    return false;
}

void QuickEventPanel::hideEvent(QHideEvent* event)
{
    // The next showing near the pointer must again leave the focus where it is.
    if (m_kind == PanelWindowKind::nearPointer) {
        setAcceptsFocus(false);
    }
    QWidget::hideEvent(event);
}

void QuickEventPanel::takeFocus()
{
    becomeFocusable();
    if (!focusWidget()) {
        focusNextChild();
    }
}

void QuickEventPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QuickEventPanel::becomeFocusable()
{
    setAcceptsFocus(true);
    activateWindow();
}

void QuickEventPanel::setAcceptsFocus(bool accepts)
{
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowDoesNotAcceptFocus, !accepts);
    }
}

}  // namespace plumcrest
