#pragma once

#include "model/ConvertedEvent.h"

#include <QCoroTask>

#include <string>

namespace plumcrest {

// Registration of this install with the backend and the conversion of a text into an event.
// Failures are thrown: AppError, PlatformFailure, or the JSON reader's JsonDecodeError.
class Conversion {
public:
    virtual ~Conversion() = default;

    // The install's key, registering first when there is none for the configured backend.
    virtual QCoro::Task<std::string> ensureRegistered() = 0;
    virtual QCoro::Task<ConvertedEvent> convertText(std::string text) = 0;
    // Opens the bug report page with the install's key.
    virtual QCoro::Task<void> openBugReport() = 0;
};

}  // namespace plumcrest
