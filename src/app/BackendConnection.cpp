#include "app/BackendConnection.h"

#include "backend/EmbeddedSession.h"
#include "backend/NetworkSession.h"
#include "extraction/EventExtractor.h"
#include "platform/linux/BackendAddress.h"
#include "platform/linux/DeploymentSettings.h"
#include "platform/linux/XdgDirectories.h"

namespace plumcrest {

BackendConnection BackendConnection::configured()
{
    const BackendAddress address = BackendAddress::configured(DeploymentSettings::backendUrl());
    if (address.embedded) {
        return {std::make_shared<EmbeddedSession>(XdgDirectories::dataHome() / "plumcrest", &extraction::extractEvent),
                QUrl(QStringLiteral("plumcrest-embedded://local/functions/v1")), true};
    }
    return {NetworkSession::fromEnvironment(), QUrl(QString::fromStdString(address.baseUrl)), false};
}

}  // namespace plumcrest
