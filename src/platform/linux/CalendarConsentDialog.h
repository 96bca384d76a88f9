#pragma once

#include "platform/linux/ConsentTarget.h"

#include <QMessageBox>

#include <optional>

class QAbstractButton;

namespace plumcrest {

// The app's question before its first calendar save, with the buttons "Allow" and "Don't Allow";
// it names the calendar the events will go to.
class CalendarConsentDialog : public QMessageBox {
    Q_OBJECT

public:
    explicit CalendarConsentDialog(const ConsentTarget& target, QWidget* parent = nullptr);

    QAbstractButton* allowButton() const { return m_allow; }
    QAbstractButton* denyButton() const { return m_deny; }

    // Shows the dialog modally: true for "Allow", false for "Don't Allow", nullopt when it was
    // closed without an answer.
    std::optional<bool> ask();

private:
    QAbstractButton* m_allow = nullptr;
    QAbstractButton* m_deny = nullptr;
};

}  // namespace plumcrest
