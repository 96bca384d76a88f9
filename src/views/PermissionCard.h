#pragma once

#include "views/RoundedSurface.h"

class QHBoxLayout;
class QVBoxLayout;

namespace plumcrest::views {

class StyledLabel;

// One permission: its title with a status badge, why the app needs it, and the buttons its
// builder supplies.
class PermissionCard : public RoundedSurface {
    Q_OBJECT
public:
    PermissionCard(const QString& title, const QString& reason, QWidget* parent = nullptr);

    QString title() const;
    QString status() const;
    void showStatus(const QString& status);
    // Adds a widget below the reason, above the buttons; the card takes the widget.
    void addContent(QWidget* content);
    // Appends one action to the button row; the card takes the widget.
    void addAction(QWidget* action);

private:
    StyledLabel* m_title;
    StyledLabel* m_status;
    QVBoxLayout* m_content;
    QHBoxLayout* m_actions;
};

}  // namespace plumcrest::views
