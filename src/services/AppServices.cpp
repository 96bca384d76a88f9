#include "services/AppServices.h"

#include "model/AppError.h"
#include "model/AppPreferences.h"

namespace plumcrest {

namespace {

constexpr const char* kFallbackVersion = "1.0.0";

}  // namespace

AppServices::AppServices(Ports ports, APIClient apiClient)
    : m_ports(std::move(ports))
    , m_apiClient(std::move(apiClient))
{
}

QCoro::Task<std::string> AppServices::ensureRegistered()
{
    const std::string backend = m_apiClient.baseURL().toString().toStdString();
    if (auto stored = m_ports.defaults->string(AppPreferences::anonymizedKey); stored && !stored->empty()) {
        const auto issuer = m_ports.defaults->string(AppPreferences::anonymizedKeyBackend);
        if (!issuer) {
            // Stored before keys remembered their backend: the backend configured then and now is
            // the likeliest issuer, and a wrong guess is refused once (401) and forgotten.
            m_ports.defaults->setString(AppPreferences::anonymizedKeyBackend, backend);
            co_return *stored;
        }
        if (*issuer == backend) {
            co_return *stored;
        }
    }
    const std::string version = m_ports.identity->version().value_or(kFallbackVersion);
    const InstallResponse response = co_await m_apiClient.registerInstall(version);
    m_ports.defaults->setString(AppPreferences::anonymizedKey, response.anonymizedKey);
    m_ports.defaults->setString(AppPreferences::anonymizedKeyBackend, backend);
    co_return response.anonymizedKey;
}

QCoro::Task<TextConversionResponse> AppServices::convertSelection(std::string text)
{
    const std::string key = co_await ensureRegistered();
    TextConversionResponse response;
    try {
        response = co_await m_apiClient.convertText(std::move(text), key);
    } catch (const AppError& error) {
        // A backend that no longer knows the key (another backend, or its data deleted) would
        // refuse every later conversion too: forget the key so the next one registers anew.
        if (error.statusCode() == 401) {
            m_ports.defaults->remove(AppPreferences::anonymizedKey);
            m_ports.defaults->remove(AppPreferences::anonymizedKeyBackend);
        }
        throw;
    }
    if (response.conversionsToday) {
        m_ports.defaults->setInteger(AppPreferences::conversionsToday, *response.conversionsToday);
    }
    if (response.conversionsThisWeek) {
        m_ports.defaults->setInteger(AppPreferences::conversionsThisWeek, *response.conversionsThisWeek);
    }
    if (response.totalConversions) {
        m_ports.defaults->setInteger(AppPreferences::totalConversions, *response.totalConversions);
    }
    co_return response;
}

QCoro::Task<std::string> AppServices::captureSelectedText()
{
    if (!m_ports.selection) {
        throw AppError::clipboardAccess();
    }
    co_return co_await m_ports.selection->captureSelectedText();
}

bool AppServices::selectionAccessAllowed() const
{
    return m_ports.selection && m_ports.selection->selectionAccessAllowed();
}

}  // namespace plumcrest
