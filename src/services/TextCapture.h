#pragma once

#include <QCoroTask>

#include <string>

namespace plumcrest {

// The text the user has highlighted in the active application.
class TextCapture {
public:
    virtual ~TextCapture() = default;

    // The trimmed, non-empty selection (UTF-8). Throws AppError::missingSelection() or
    // AppError::clipboardAccess(); PlatformFailure when the capture cannot finish.
    virtual QCoro::Task<std::string> captureSelectedText() = 0;
};

}  // namespace plumcrest
