#pragma once

#include "backend/APIClient.h"
#include "platform/AppIdentity.h"
#include "platform/PreferenceStore.h"
#include "platform/Workspace.h"
#include "protocol/WireMessages.h"
#include "services/Conversion.h"

#include <memory>

namespace plumcrest {

// Registration and conversion with the backend, the key and the counters kept in the
// preferences. Lives on the main thread; its tasks resume there.
class BackendConversion : public Conversion {
public:
    struct Ports {
        std::shared_ptr<PreferenceStore> defaults;
        std::shared_ptr<AppIdentity> identity;
        // Where the bug report page opens.
        std::shared_ptr<Workspace> workspace;
    };

    BackendConversion(Ports ports, APIClient apiClient);

    QCoro::Task<std::string> ensureRegistered() override;
    // The backend's whole answer, for the command line's JSON output.
    QCoro::Task<TextConversionResponse> convertSelection(std::string text);
    QCoro::Task<ConvertedEvent> convertText(std::string text) override;
    QCoro::Task<void> openBugReport() override;

private:
    Ports m_ports;
    APIClient m_apiClient;
};

}  // namespace plumcrest
