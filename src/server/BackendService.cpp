#include "server/BackendService.h"

#include "model/UnicodeText.h"
#include "protocol/JsonCodec.h"
#include "server/ReferenceDay.h"

#include <ctime>
#include <exception>
#include <future>
#include <memory>

namespace plumcrest::server {

namespace {

std::string utcTimestamp(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

ServiceResponse invalid(std::string_view why)
{
    return ServiceResponse::text(400, "The request is not valid: " + std::string(why) + " Update the app, then try again.");
}

}  // namespace

ServiceResponse ServiceResponse::text(int status, std::string line)
{
    ServiceResponse response;
    response.status = status;
    response.body = std::move(line);
    response.contentType = "text/plain; charset=utf-8";
    return response;
}

BackendService::BackendService(std::shared_ptr<Store> store, InstallKeys keys, Extractor extractor,
                               ServiceOptions options)
    : m_store(std::move(store))
    , m_keys(std::move(keys))
    , m_extractor(std::move(extractor))
    , m_options(std::move(options))
    , m_perKey(m_options.ratePerKey, m_options.steadyNow)
{
}

void BackendService::handle(std::string_view function, std::string_view body, Resume resume, Reply reply)
{
    std::optional<ServiceResponse> now;
    try {
        now = start(function, body, resume, reply);
    } catch (...) {
        now = failure(std::current_exception());
    }
    if (now) {
        reply(std::move(*now));
    }
}

ServiceResponse BackendService::handle(std::string_view function, std::string_view body)
{
    // Shared with the reply: a store thread may still be inside set_value when the caller returns.
    auto answer = std::make_shared<std::promise<ServiceResponse>>();
    auto future = answer->get_future();
    handle(
        function, body, [](std::function<void()> rest) { rest(); },
        [answer](ServiceResponse response) { answer->set_value(std::move(response)); });
    return future.get();
}

std::optional<ServiceResponse> BackendService::start(std::string_view function, std::string_view body, Resume& resume,
                                                     Reply& reply)
{
    if (function == kInstallFunction) {
        return registerInstall(body, resume, reply);
    }
    if (function == kConversionFunction) {
        return convertText(body, resume, reply);
    }
    return ServiceResponse::text(404, std::string(answers::kUnknownFunction));
}

ServiceResponse BackendService::converted(extraction::ExtractionResult extracted,
                                          const std::optional<ConversionCounts>& counts) const
{
    if (!counts) {
        return ServiceResponse::text(401, std::string(answers::kUnregistered));
    }
    TextConversionResponse answer;
    answer.success = true;
    answer.details = std::move(extracted.details);
    answer.userMessage = std::move(extracted.notice);
    answer.conversionsToday = counts->day;
    answer.conversionsThisWeek = counts->week;
    answer.totalConversions = counts->total;
    return ServiceResponse{200, encodeJson(answer), "application/json", {}};
}

ServiceResponse BackendService::failure(const std::exception_ptr& error) const
{
    try {
        std::rethrow_exception(error);
    } catch (const JsonDecodeError& decodeError) {
        return invalid(decodeError.what());
    } catch (const StoreUnavailable& storeError) {
        if (m_options.reportFault) {
            m_options.reportFault(storeError.what());
        }
        auto response = ServiceResponse::text(503, std::string(answers::kStoreUnavailable));
        response.headers.emplace_back("Retry-After", "1");
        return response;
    } catch (const std::exception& otherError) {
        if (m_options.reportFault) {
            m_options.reportFault(otherError.what());
        }
    } catch (...) {
        if (m_options.reportFault) {
            m_options.reportFault("unknown exception");
        }
    }
    return ServiceResponse::text(500, std::string(answers::kInternal));
}

std::optional<ServiceResponse> BackendService::registerInstall(std::string_view body, Resume& resume, Reply& reply)
{
    const auto request = decodeJson<InstallRequest>(body);
    const struct {
        std::string_view name;
        const std::string& value;
    } fields[] = {{"browser", request.browser}, {"extension_version", request.extensionVersion}};
    for (const auto& field : fields) {
        if (codePointCount(field.value) > m_options.maxInstallFieldCharacters) {
            return invalid("\"" + std::string(field.name) + "\" must be at most " +
                           std::to_string(m_options.maxInstallFieldCharacters) + " characters.");
        }
    }
    std::string key = m_keys.issue();
    InstallRecord install{InstallKeys::hashOf(key), request.browser, request.extensionVersion, utcTimestamp(m_options.now())};
    m_store->submitInstall(std::move(install), [this, key = std::move(key), resume = std::move(resume), reply = std::move(reply)](
                                                   std::optional<ConversionCounts>, std::exception_ptr error) mutable {
        resume([this, key = std::move(key), reply = std::move(reply), error] {
            reply(error ? failure(error) : ServiceResponse{200, encodeJson(InstallResponse{key}), "application/json", {}});
        });
    });
    return std::nullopt;
}

std::optional<ServiceResponse> BackendService::convertText(std::string_view body, Resume& resume, Reply& reply)
{
    const auto request = decodeJson<TextConversionRequest>(body);
    const auto day = parseReferenceDate(request.referenceDate);
    if (!day) {
        return invalid("\"referenceDate\" must be a real date written yyyy-MM-dd.");
    }
    if (!isKnownTimeZone(request.referenceTimezone)) {
        return invalid("\"referenceTimezone\" must be a known time-zone identifier such as Europe/Berlin.");
    }
    // The text is valid UTF-8 by now: the JSON reader checks it.
    if (request.text.size() > m_options.maxTextCharacters && codePointCount(request.text) > m_options.maxTextCharacters) {
        return ServiceResponse::text(413, std::string(answers::kTextTooLong));
    }
    auto keyHash = m_keys.verifiedHash(request.anonymizedKey);
    if (!keyHash) {
        return ServiceResponse::text(401, std::string(answers::kUnregistered));
    }
    if (const auto wait = m_perKey.acquire(*keyHash)) {
        auto response = ServiceResponse::text(429, std::string(answers::kRateLimited));
        response.headers.emplace_back("Retry-After", std::to_string(*wait));
        return response;
    }
    if (trimmed(request.text).empty()) {
        TextConversionResponse answer;
        answer.success = false;
        answer.error = std::string(answers::kEmptyText);
        return ServiceResponse{200, encodeJson(answer), "application/json", {}};
    }
    auto extracted = m_extractor(request.text, request.referenceDate, request.referenceTimezone);
    m_store->submitConversion(
        std::move(*keyHash), request.referenceDate, isoWeekOf(*day),
        [this, extracted = std::move(extracted), resume = std::move(resume), reply = std::move(reply)](
            std::optional<ConversionCounts> counts, std::exception_ptr error) mutable {
            resume([this, extracted = std::move(extracted), reply = std::move(reply), counts, error]() mutable {
                reply(error ? failure(error) : converted(std::move(extracted), counts));
            });
        });
    return std::nullopt;
}

}  // namespace plumcrest::server
