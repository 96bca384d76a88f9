#include "model/AppError.h"

namespace plumcrest {

AppError::AppError(Kind kind, std::string description, int statusCode)
    : m_kind(kind)
    , m_description(std::move(description))
    , m_statusCode(statusCode)
{
}

AppError AppError::apiError(std::string message, int statusCode)
{
    return AppError(Kind::apiError, std::move(message), statusCode);
}

AppError AppError::missingSelection()
{
    return AppError(Kind::missingSelection,
                    "No selected text was captured. Highlight text in any app, then press the shortcut again.");
}

AppError AppError::clipboardAccess()
{
    return AppError(Kind::clipboardAccess,
                    "Clipboard capture failed. Grant Accessibility permission so the app can copy your current "
                    "selection.");
}

AppError AppError::calendarPermissionDenied()
{
    return AppError(Kind::calendarPermissionDenied,
                    "Calendar access is required to save events. If macOS did not show a prompt, open Calendar "
                    "permissions in System Settings and enable access for this app.");
}

AppError AppError::invalidDates()
{
    return AppError(Kind::invalidDates, "The converted event is missing a valid start date.");
}

bool AppError::isAccessibilityGroup() const
{
    return m_kind == Kind::missingSelection || m_kind == Kind::clipboardAccess;
}

bool AppError::isCalendarGroup() const
{
    return m_kind == Kind::calendarPermissionDenied;
}

}  // namespace plumcrest
