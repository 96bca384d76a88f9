#include "services/AppServices.h"

#include "model/AppError.h"
#include "model/AppPreferences.h"

namespace plumcrest {

namespace {

constexpr const char* kFallbackVersion = "1.0.0";

// The counts belong to the key: another key's start anew.
void forgetCounts(PreferenceStore& defaults)
{
    for (const std::string_view key :
         {AppPreferences::conversionsToday, AppPreferences::conversionsThisWeek, AppPreferences::totalConversions}) {
        defaults.remove(key);
    }
}

// Answers to conversions made at the same time, by other processes too, come back in any order.
// One key's total only grows, so the answer with the smaller total is the older one.
void storeCounts(PreferenceStore& defaults, const TextConversionResponse& response)
{
    const auto stored = defaults.integer(AppPreferences::totalConversions);
    if (stored && response.totalConversions && *response.totalConversions < *stored) {
        return;
    }
    if (response.conversionsToday) {
        defaults.setInteger(AppPreferences::conversionsToday, *response.conversionsToday);
    }
    if (response.conversionsThisWeek) {
        defaults.setInteger(AppPreferences::conversionsThisWeek, *response.conversionsThisWeek);
    }
    if (response.totalConversions) {
        defaults.setInteger(AppPreferences::totalConversions, *response.totalConversions);
    }
}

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
    std::string key = response.anonymizedKey;
    PreferenceStore& defaults = *m_ports.defaults;
    defaults.exclusively([&] {
        // Another process of this install that registered meanwhile came first: one install, one
        // key, so that the counts of all its conversions add up.
        const auto stored = defaults.string(AppPreferences::anonymizedKey);
        if (stored && !stored->empty() && defaults.string(AppPreferences::anonymizedKeyBackend) == backend) {
            key = *stored;
            return;
        }
        if (stored != key) {
            forgetCounts(defaults);
        }
        defaults.setString(AppPreferences::anonymizedKey, key);
        defaults.setString(AppPreferences::anonymizedKeyBackend, backend);
    });
    co_return key;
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
    m_ports.defaults->exclusively([&] { storeCounts(*m_ports.defaults, response); });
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
