#include "platform/linux/CalendarConsentDialog.h"

#include <QAbstractButton>
#include <QPushButton>

namespace plumcrest {

namespace {

QString whereEventsGo(const ConsentTarget& target)
{
    const QString name = QString::fromStdString(target.name);
    switch (target.kind) {
    case ConsentTarget::Kind::serviceCalendar:
        return CalendarConsentDialog::tr("Events are added to your calendar \u201c%1\u201d. Plumcrest never reads "
                                         "your calendars.")
            .arg(name);
    case ConsentTarget::Kind::calendarFile:
        break;
    }
    return CalendarConsentDialog::tr("Events are written to %1, which calendar applications can subscribe to. "
                                     "Plumcrest never reads your calendars.")
        .arg(name);
}

}  // namespace

CalendarConsentDialog::CalendarConsentDialog(const ConsentTarget& target, QWidget* parent)
    : QMessageBox(parent)
{
    setWindowTitle(QStringLiteral("Plumcrest"));
    setIcon(QMessageBox::Question);
    setTextFormat(Qt::PlainText);
    setText(tr("Plumcrest would like to add events to your calendar."));
    setInformativeText(whereEventsGo(target));
    m_deny = addButton(tr("Don't Allow"), QMessageBox::RejectRole);
    m_allow = addButton(tr("Allow"), QMessageBox::AcceptRole);
    setDefaultButton(static_cast<QPushButton*>(m_allow));
}

std::optional<bool> CalendarConsentDialog::ask()
{
    exec();
    const QAbstractButton* chosen = clickedButton();
    if (chosen == m_allow) {
        return true;
    }
    if (chosen == m_deny) {
        return false;
    }
    return std::nullopt;
}

}  // namespace plumcrest
