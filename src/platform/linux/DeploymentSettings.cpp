#include "platform/linux/DeploymentSettings.h"

#include "platform/linux/XdgDirectories.h"

#include <QSettings>

#include <system_error>

namespace plumcrest {

std::optional<BackendAddress::Setting> DeploymentSettings::backendUrl()
{
    for (const auto& dir : XdgDirectories::configDirs()) {
        const auto file = dir / "plumcrest/plumcrest.conf";
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
        const QString key = QString::fromUtf8(BackendAddress::deploymentKey.data(),
                                              static_cast<qsizetype>(BackendAddress::deploymentKey.size()));
        const QVariant value = settings.value(key);
        if (!value.isValid()) {
            return std::nullopt;
        }
        // An unquoted comma makes a list of the value; given back whole, it is refused as an address.
        const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                      : value.toString();
        return BackendAddress::Setting{text.toStdString(), file.string()};
    }
    return std::nullopt;
}

}  // namespace plumcrest
