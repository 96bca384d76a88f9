#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <string>
#include <vector>

namespace plumcrest::testing {

// Runs the turn of the event loop in which coalesced redraws and started tasks happen.
inline void settle()
{
    for (int turn = 0; turn < 5; ++turn) {
        QApplication::processEvents();
    }
}

// Whether the widget would be on screen if its top-level window were shown.
inline bool isShown(const QWidget* widget, const QWidget* top)
{
    return widget && widget->isVisibleTo(top);
}

// The texts of every label that the user would see, in layout order of creation.
inline std::vector<std::string> visibleTexts(const QWidget* top)
{
    std::vector<std::string> texts;
    for (const QLabel* label : top->findChildren<QLabel*>()) {
        if (label->isVisibleTo(top) && !label->text().isEmpty()) {
            texts.push_back(label->text().toStdString());
        }
    }
    return texts;
}

inline bool showsText(const QWidget* top, const std::string& text)
{
    for (const auto& shown : visibleTexts(top)) {
        if (shown == text) {
            return true;
        }
    }
    return false;
}

// Visible buttons whose accessible name is `name`.
inline std::vector<QAbstractButton*> buttonsNamed(const QWidget* top, const QString& name)
{
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(top) && button->accessibleName() == name) {
            found.push_back(button);
        }
    }
    return found;
}

inline QAbstractButton* buttonNamed(const QWidget* top, const QString& name)
{
    const auto found = buttonsNamed(top, name);
    return found.size() == 1 ? found.front() : nullptr;
}

// The widgets Tab visits inside `top`, in order, as Qt walks its focus chain.
inline std::vector<QWidget*> tabOrder(QWidget* top)
{
    std::vector<QWidget*> order;
    for (QWidget* widget = top->nextInFocusChain(); widget != top; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(top) && widget->isEnabled() &&
            !widget->focusProxy()) {
            order.push_back(widget);
        }
    }
    return order;
}

}  // namespace plumcrest::testing
