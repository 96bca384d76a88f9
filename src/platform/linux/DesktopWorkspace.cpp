#include "platform/linux/DesktopWorkspace.h"

#include <QDate>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace plumcrest {

bool DesktopWorkspace::open(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid()) {
        return false;
    }
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool DesktopWorkspace::showCalendarDay(const std::string& isoDate, const SavedEvent& saved)
{
    if (saved.place == SavedEvent::Place::calendarFile) {
        return open(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(saved.file)).absolutePath()).toString().toStdString());
    }
    const QDate day = QDate::fromString(QString::fromStdString(isoDate), Qt::ISODate);
    if (!day.isValid()) {
        return false;
    }
    const QString gnomeCalendar = QStandardPaths::findExecutable(QStringLiteral("gnome-calendar"));
    if (!gnomeCalendar.isEmpty()) {
        return QProcess::startDetached(gnomeCalendar, {QStringLiteral("--date"), day.toString(Qt::ISODate)});
    }
    const QString evolution = QStandardPaths::findExecutable(QStringLiteral("evolution"));
    return !evolution.isEmpty() && QProcess::startDetached(evolution, {QStringLiteral("--component=calendar")});
}

}  // namespace plumcrest
