#include "views/HelpDiagnosticsModel.h"

#include "model/AppError.h"
#include "state/TranslatedText.h"

#include <QCoroTimer>

#include <chrono>
#include <exception>

namespace plumcrest {

namespace {

std::string failureText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        // AppError and PlatformFailure both describe themselves to the user in what().
        return translatedText(error.what()).toStdString();
    } catch (...) {
        return translatedText(AppError::kUnexplainedFailure).toStdString();
    }
}

}  // namespace

HelpDiagnosticsModel::HelpDiagnosticsModel(Collaborators collaborators, QObject* parent)
    : ObservableObject(parent)
    , m_collaborators(std::move(collaborators))
{
}

void HelpDiagnosticsModel::refresh()
{
    capabilities = m_collaborators.capabilities();
    calendarStatus = translatedText(m_collaborators.calendar->calendarPermissionStatusText()).toStdString();
    targetCalendar = m_collaborators.calendar->targetCalendarName();
    calendarFile = m_collaborators.calendarFile;
}

QString HelpDiagnosticsModel::calendarCheckCompletedText()
{
    return tr("Calendar permission check completed.");
}

void HelpDiagnosticsModel::openKeyboardSettings()
{
    m_collaborators.openers->openKeyboardSettings();
}

void HelpDiagnosticsModel::requestCalendarPermission()
{
    runCalendarCheck(this, m_collaborators.calendar);
}

void HelpDiagnosticsModel::askCalendarConsentAgain()
{
    m_collaborators.openers->askCalendarConsentAgain();
}

QCoro::Task<> HelpDiagnosticsModel::runCalendarCheck(QPointer<HelpDiagnosticsModel> self,
                                                     std::shared_ptr<EventCalendar> calendar)
{
    // Like every started task, the check begins once the caller has returned.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self) {
        co_return;
    }
    std::optional<std::string> message;
    try {
        co_await calendar->requestCalendarPermissionIfNeeded();
        message = calendarCheckCompletedText().toStdString();
    } catch (...) {
        message = failureText(std::current_exception());
    }
    // The window may have gone while the prompt was up.
    if (!self) {
        co_return;
    }
    self->permissionMessage = message;
    self->refresh();
}

}  // namespace plumcrest
