#include "platform/linux/CalendarConsentDialog.h"

#include <QAbstractButton>
#include <QPushButton>

namespace plumcrest {

CalendarConsentDialog::CalendarConsentDialog(const std::filesystem::path& calendarFile, QWidget* parent)
    : QMessageBox(parent)
{
    setWindowTitle(QStringLiteral("Plumcrest"));
    setIcon(QMessageBox::Question);
    setTextFormat(Qt::PlainText);
    setText(tr("Plumcrest would like to add events to your calendar."));
    setInformativeText(tr("Events are written to %1, which calendar applications can subscribe to. "
                          "Plumcrest never reads your calendars.")
                           .arg(QString::fromStdString(calendarFile.string())));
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
