#include "platform/linux/DesktopWorkspace.h"

#include <QDesktopServices>
#include <QFileInfo>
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

}  // namespace plumcrest
