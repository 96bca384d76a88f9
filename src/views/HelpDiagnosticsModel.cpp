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

HelpDiagnosticsModel::HelpDiagnosticsModel(std::shared_ptr<HelpDiagnosticsServices> services, QObject* parent)
    : ObservableObject(parent)
    , m_services(std::move(services))
{
}

void HelpDiagnosticsModel::refresh()
{
    capabilities = m_services->sessionCapabilities();
    calendarStatus = translatedText(m_services->calendarPermissionStatusText()).toStdString();
    targetCalendar = m_services->targetCalendarName();
    calendarFile = m_services->calendarFilePath();
}

QString HelpDiagnosticsModel::calendarCheckCompletedText()
{
    return tr("Calendar permission check completed.");
}

void HelpDiagnosticsModel::openKeyboardSettings()
{
    m_services->openKeyboardSettings();
}

void HelpDiagnosticsModel::requestCalendarPermission()
{
    runCalendarCheck(this, m_services);
}

void HelpDiagnosticsModel::askCalendarConsentAgain()
{
    m_services->askCalendarConsentAgain();
}

QCoro::Task<> HelpDiagnosticsModel::runCalendarCheck(QPointer<HelpDiagnosticsModel> self,
                                                     std::shared_ptr<HelpDiagnosticsServices> services)
{
    // Like every started task, the check begins once the caller has returned.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self) {
        co_return;
    }
    std::optional<std::string> message;
    try {
        co_await services->requestCalendarPermissionIfNeeded();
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
