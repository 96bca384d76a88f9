#include "model/AppError.h"

#include "model/UserText.h"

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
                    PLUMCREST_TEXT("plumcrest::UserText",
                                   "No text was highlighted. Highlight the text again, or copy it, then press the "
                                   "shortcut."));
}

AppError AppError::clipboardAccess()
{
    return AppError(Kind::clipboardAccess,
                    PLUMCREST_TEXT("plumcrest::UserText",
                                   "The highlighted text could not be read. Highlight the text again, or copy it, "
                                   "then press the shortcut."));
}

AppError AppError::calendarPermissionDenied()
{
    return AppError(Kind::calendarPermissionDenied,
                    PLUMCREST_TEXT("plumcrest::UserText",
                                   "Plumcrest may not add events to your calendar. Use Ask Again to answer the "
                                   "question once more."));
}

AppError AppError::invalidDates()
{
    return AppError(Kind::invalidDates,
                    PLUMCREST_TEXT("plumcrest::UserText", "The converted event is missing a valid start date."));
}

bool AppError::isSelectionGroup() const
{
    return m_kind == Kind::missingSelection || m_kind == Kind::clipboardAccess;
}

bool AppError::isCalendarGroup() const
{
    return m_kind == Kind::calendarPermissionDenied;
}

}  // namespace plumcrest
