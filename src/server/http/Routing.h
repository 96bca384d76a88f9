#pragma once

#include "server/BackendService.h"

#include <optional>
#include <string>
#include <string_view>

namespace plumcrest::server::http {

enum class Method { Get, Head, Post, Other };

// What deciding a request's answer needs from its head, in plain types: the transport fills it
// from whatever parser it uses. The views point into the transport's request.
struct RequestHead {
    Method method = Method::Other;
    std::string_view target;
    unsigned version = 11;  // 10 or 11
    int hostFields = 1;
    std::string transferCodings;  // every Transfer-Encoding value, joined by commas; empty without one
    std::string_view expect;
    std::string_view contentType;
};

// The refusals a transport reads off its parser before there is a request to route.
enum class ReadFault { BadHttp, BodyTooLarge, HeadersTooLarge };

// A request refused on its head alone (HTTP/1.1 without one Host, a transfer coding other than
// chunked), before its body is read; the connection closes after the answer.
std::optional<ServiceResponse> refuseHead(const RequestHead& head);
ServiceResponse refusal(ReadFault fault);

// Whether the client waits for "100 Continue" before it sends the body.
bool expectsContinue(const RequestHead& head);

struct Route {
    // What the access log names: one of the known routes, never the raw target.
    std::string_view function;
    // The functions count against the per-address rate limit, before anything else is checked.
    bool limitedPerAddress = false;
    // The answer, or none when the body goes to the backend's function.
    std::optional<ServiceResponse> answer;
};

// Where a request goes. HEAD is routed as GET; the transport then sends the headers alone.
Route route(const RequestHead& head);

// The access log's name for a target, as route() gives it.
std::string_view routeName(std::string_view target);

ServiceResponse rateLimited(int retryAfterSeconds);
// The answer to a client address that holds as many connections as it may.
ServiceResponse tooManyConnections(int retryAfterSeconds);

}  // namespace plumcrest::server::http
