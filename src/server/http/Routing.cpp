#include "server/http/Routing.h"

#include <boost/url/parse.hpp>

#include <algorithm>

namespace plumcrest::server::http {

namespace {

constexpr std::string_view kFunctionsPrefix = "/functions/v1/";
constexpr std::string_view kHealth = "/healthz";
constexpr std::string_view kBadHttp = "The request is not valid HTTP. Update the app, then try again.";
constexpr std::string_view kUnsupportedCoding =
    "The request uses a transfer coding this server does not support. Update the app, then try again.";

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // HTTP's tokens are ASCII: no locale-aware tolower per character.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view value)
{
    const auto first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

bool isJsonContentType(std::string_view value)
{
    return equalsIgnoringCase(trimmed(value.substr(0, value.find(';'))), "application/json");
}

// The path of an origin-form target ("/healthz?x") or of an absolute-form one
// ("http://host/healthz"), which a client talking to a proxy sends and a server must accept.
std::string_view pathOf(std::string_view target)
{
    if (target.starts_with('/')) {
        return target.substr(0, target.find('?'));
    }
    const auto url = boost::urls::parse_absolute_uri(target);
    if (!url || (url->scheme_id() != boost::urls::scheme::http && url->scheme_id() != boost::urls::scheme::https)) {
        return {};
    }
    const std::string_view path = url->encoded_path();
    return path.empty() ? std::string_view("/") : path;
}

ServiceResponse methodNotAllowed(std::string allowed)
{
    auto response = ServiceResponse::text(405, std::string(answers::kMethodNotAllowed));
    response.headers.emplace_back("Allow", std::move(allowed));
    return response;
}

}  // namespace

std::optional<ServiceResponse> refuseHead(const RequestHead& head)
{
    if (head.version >= 11 && head.hostFields != 1) {
        return ServiceResponse::text(400, std::string(kBadHttp));
    }
    if (!head.transferCodings.empty() && !equalsIgnoringCase(trimmed(head.transferCodings), "chunked")) {
        return ServiceResponse::text(501, std::string(kUnsupportedCoding));
    }
    return std::nullopt;
}

ServiceResponse refusal(ReadFault fault)
{
    switch (fault) {
    case ReadFault::BodyTooLarge:
        return ServiceResponse::text(413, std::string(answers::kBodyTooLarge));
    case ReadFault::HeadersTooLarge:
        return ServiceResponse::text(431, std::string(answers::kHeadersTooLarge));
    case ReadFault::BadHttp:
        break;
    }
    return ServiceResponse::text(400, std::string(kBadHttp));
}

bool expectsContinue(const RequestHead& head)
{
    return head.version >= 11 && equalsIgnoringCase(trimmed(head.expect), "100-continue");
}

std::string_view routeName(std::string_view target)
{
    const auto path = pathOf(target);
    if (path == kHealth) {
        return "healthz";
    }
    const auto name = path.starts_with(kFunctionsPrefix) ? path.substr(kFunctionsPrefix.size()) : std::string_view();
    // The constants, not views into the request, so the name outlives the request.
    if (name == BackendService::kInstallFunction) {
        return BackendService::kInstallFunction;
    }
    if (name == BackendService::kConversionFunction) {
        return BackendService::kConversionFunction;
    }
    return "unknown";
}

Route route(const RequestHead& head)
{
    const auto function = routeName(head.target);
    const bool readOnly = head.method == Method::Get || head.method == Method::Head;
    if (function == "healthz") {
        return {function, false, readOnly ? ServiceResponse::text(200, "ok") : methodNotAllowed("GET, HEAD")};
    }
    if (function == "unknown") {
        return {function, false, ServiceResponse::text(404, std::string(answers::kUnknownFunction))};
    }
    if (head.method != Method::Post) {
        return {function, true, methodNotAllowed("POST")};
    }
    if (!isJsonContentType(head.contentType)) {
        return {function, true, ServiceResponse::text(415, std::string(answers::kNotJson))};
    }
    return {function, true, std::nullopt};
}

ServiceResponse rateLimited(int retryAfterSeconds)
{
    auto response = ServiceResponse::text(429, std::string(answers::kRateLimited));
    response.headers.emplace_back("Retry-After", std::to_string(retryAfterSeconds));
    return response;
}

ServiceResponse tooManyConnections(int retryAfterSeconds)
{
    auto response = ServiceResponse::text(503, std::string(answers::kStoreUnavailable));
    response.headers.emplace_back("Retry-After", std::to_string(retryAfterSeconds));
    return response;
}

}  // namespace plumcrest::server::http
