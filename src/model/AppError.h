#pragma once

#include "model/UserText.h"

#include <exception>
#include <string>
#include <string_view>

namespace plumcrest {

// The program's own failures. errorDescription() is exactly the text the user sees.
class AppError : public std::exception {
public:
    enum class Kind { apiError, missingSelection, clipboardAccess, calendarPermissionDenied, invalidDates };

    // What the user reads for a failure that brings no text of its own.
    static constexpr std::string_view kUnexplainedFailure =
        PLUMCREST_TEXT("plumcrest::UserText", "The operation could not be completed.");

    // statusCode: the HTTP status of a refused request, 0 when the failure came from elsewhere.
    static AppError apiError(std::string message, int statusCode = 0);
    static AppError missingSelection();
    static AppError clipboardAccess();
    static AppError calendarPermissionDenied();
    static AppError invalidDates();

    Kind kind() const { return m_kind; }
    const std::string& errorDescription() const { return m_description; }
    const char* what() const noexcept override { return m_description.c_str(); }
    int statusCode() const { return m_statusCode; }

    // Failures where nothing readable was highlighted.
    bool isSelectionGroup() const;
    // Failures that point the user at the calendar consent question.
    bool isCalendarGroup() const;

private:
    AppError(Kind kind, std::string description, int statusCode = 0);

    Kind m_kind;
    std::string m_description;
    int m_statusCode;
};

}  // namespace plumcrest
