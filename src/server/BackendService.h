#pragma once

#include "extraction/EventExtractor.h"
#include "model/UserText.h"
#include "server/InstallKeys.h"
#include "server/RateLimiter.h"
#include "server/Store.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumcrest::server {

// One answer of the backend, as a transport sends it. A non-2xx body is one line of plain text
// that the app shows to the user as it stands.
struct ServiceResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;

    static ServiceResponse text(int status, std::string line);
};

// The one-line answers shared by the service and its transports.
namespace answers {
inline constexpr std::string_view kUnregistered =
    PLUMCREST_TEXT("plumcrest::UserText", "This install is not registered with this server. Press the shortcut again "
                   "to register anew.");
inline constexpr std::string_view kUnknownFunction =
    PLUMCREST_TEXT("plumcrest::UserText", "This server has no such function. Check that the backend address ends in "
                   "/functions/v1.");
inline constexpr std::string_view kMethodNotAllowed =
    PLUMCREST_TEXT("plumcrest::UserText", "This function only accepts POST requests. Update the app, then try again.");
inline constexpr std::string_view kNotJson =
    PLUMCREST_TEXT("plumcrest::UserText", "The request must be JSON (Content-Type: application/json). Update the app, "
                   "then try again.");
inline constexpr std::string_view kBodyTooLarge =
    PLUMCREST_TEXT("plumcrest::UserText", "The request is too large for this server. Select a shorter text and press "
                   "the shortcut again.");
inline constexpr std::string_view kHeadersTooLarge =
    PLUMCREST_TEXT("plumcrest::UserText", "The request headers are too large for this server. Update the app, then try "
                   "again.");
inline constexpr std::string_view kTextTooLong =
    PLUMCREST_TEXT("plumcrest::UserText", "The selected text is too long to convert. Select a shorter passage and "
                   "press the shortcut again.");
inline constexpr std::string_view kRateLimited =
    PLUMCREST_TEXT("plumcrest::UserText", "Too many requests in a short time. Wait a minute, then press the shortcut "
                   "again.");
inline constexpr std::string_view kInternal =
    PLUMCREST_TEXT("plumcrest::UserText", "The server could not complete the request. Try again in a moment.");
inline constexpr std::string_view kStoreUnavailable =
    PLUMCREST_TEXT("plumcrest::UserText", "The server is busy for a moment. Press the shortcut again in a few "
                   "seconds.");
inline constexpr std::string_view kEmptyText =
    PLUMCREST_TEXT("plumcrest::UserText", "There is no text to convert. Highlight the text of an event, then press the "
                   "shortcut again.");
}  // namespace answers

using Extractor = std::function<extraction::ExtractionResult(std::string_view text, std::string_view referenceDate,
                                                             std::string_view referenceZone)>;

struct ServiceOptions {
    // The longest text, in Unicode characters, that a conversion accepts.
    std::size_t maxTextCharacters = 16384;
    // The longest browser name and extension version, in Unicode characters, that a
    // registration accepts: they are stored with every install.
    std::size_t maxInstallFieldCharacters = 64;
    // Conversions per key and minute; 0 turns the limit off.
    int ratePerKey = 0;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
    std::function<RateLimiter::Clock::time_point()> steadyNow = RateLimiter::Clock::now;
    // Told why an answer was 500 or 503, for the operator; never given user text or keys.
    std::function<void(std::string_view)> reportFault;
};

// The backend's two functions, free of any transport: function name and request body in, status
// and body out. Thread-safe; every conversion that is answered with success is counted once.
class BackendService {
public:
    static constexpr std::string_view kInstallFunction = "on-install";
    static constexpr std::string_view kConversionFunction = "text-conversion";

    // Called exactly once with the answer; it must not throw.
    using Reply = std::function<void(ServiceResponse)>;
    // Runs the rest of a request once the store has committed its write; a transport passes one
    // that moves it back to the request's own thread, so the answer is built there and the store's
    // thread only commits.
    using Resume = std::function<void(std::function<void()> rest)>;

    BackendService(std::shared_ptr<Store> store, InstallKeys keys, Extractor extractor, ServiceOptions options = {});

    // Answers on the calling thread when the request needs no store write, otherwise through
    // `resume` once the write is committed: no thread waits for the store. Neither view is used
    // after the call returns.
    void handle(std::string_view function, std::string_view body, Resume resume, Reply reply);

    // The same, waiting for the answer.
    ServiceResponse handle(std::string_view function, std::string_view body);

private:
    // An answer now, or none when the store answers through `reply` later.
    std::optional<ServiceResponse> start(std::string_view function, std::string_view body, Resume& resume, Reply& reply);
    std::optional<ServiceResponse> registerInstall(std::string_view body, Resume& resume, Reply& reply);
    std::optional<ServiceResponse> convertText(std::string_view body, Resume& resume, Reply& reply);
    // The answer to a conversion once it is counted; 401 when its install is unknown.
    ServiceResponse converted(extraction::ExtractionResult extracted, const std::optional<ConversionCounts>& counts) const;
    ServiceResponse failure(const std::exception_ptr& error) const;

    std::shared_ptr<Store> m_store;
    InstallKeys m_keys;
    Extractor m_extractor;
    ServiceOptions m_options;
    RateLimiter m_perKey;
};

}  // namespace plumcrest::server
