#include "server/http/Routing.h"

#include <gtest/gtest.h>

namespace plumcrest::server::http {
namespace {

RequestHead head(Method method, std::string_view target, std::string_view contentType = "application/json")
{
    RequestHead request;
    request.method = method;
    request.target = target;
    request.contentType = contentType;
    return request;
}

std::string headerOf(const ServiceResponse& response, std::string_view name)
{
    for (const auto& [header, value] : response.headers) {
        if (header == name) {
            return value;
        }
    }
    return "";
}

TEST(Routing, SendsEachTargetAndMethodWhereItBelongs)
{
    const struct {
        Method method;
        std::string_view target;
        std::string_view contentType;
        std::string_view function;
        int status;  // 0: the body goes to the function
        std::string_view allow;
    } cases[] = {
        {Method::Get, "/healthz", "", "healthz", 200, ""},
        {Method::Head, "/healthz", "", "healthz", 200, ""},
        {Method::Get, "/healthz?probe=lb", "", "healthz", 200, ""},
        {Method::Post, "/healthz", "", "healthz", 405, "GET, HEAD"},
        {Method::Post, "/functions/v1/on-install", "application/json", "on-install", 0, ""},
        {Method::Post, "/functions/v1/text-conversion", "Application/JSON ; charset=utf-8", "text-conversion", 0, ""},
        {Method::Post, "http://calendar.example.org/functions/v1/text-conversion", "application/json", "text-conversion", 0,
         ""},
        {Method::Get, "HTTPS://calendar.example.org:8443/healthz", "", "healthz", 200, ""},
        {Method::Get, "http://calendar.example.org", "", "unknown", 404, ""},
        {Method::Get, "/functions/v1/on-install", "", "on-install", 405, "POST"},
        {Method::Head, "/functions/v1/on-install", "", "on-install", 405, "POST"},
        {Method::Post, "/functions/v1/on-install", "text/plain", "on-install", 415, ""},
        {Method::Post, "/functions/v1/unknown", "application/json", "unknown", 404, ""},
        {Method::Post, "/functions/v1/on-install/", "application/json", "unknown", 404, ""},
        {Method::Post, "ftp://host/functions/v1/on-install", "application/json", "unknown", 404, ""},
        {Method::Other, "*", "", "unknown", 404, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target));
        const auto routed = route(head(c.method, c.target, c.contentType));
        EXPECT_EQ(routed.function, c.function);
        EXPECT_EQ(routed.limitedPerAddress, c.function == "on-install" || c.function == "text-conversion");
        EXPECT_EQ(routed.answer ? routed.answer->status : 0, c.status);
        if (routed.answer) {
            EXPECT_EQ(headerOf(*routed.answer, "Allow"), c.allow);
            EXPECT_FALSE(routed.answer->body.empty());
        }
    }
}

TEST(Routing, RefusesHeadsWithoutOneHostOrWithAnUnknownTransferCoding)
{
    const struct {
        unsigned version;
        int hostFields;
        std::string transferCodings;
        int status;  // 0: not refused
    } cases[] = {
        {11, 1, "", 0},       {11, 0, "", 400},         {11, 2, "", 400},           {10, 0, "", 0},
        {11, 1, "chunked", 0}, {11, 1, "Chunked", 0},   {11, 1, "gzip", 501},       {11, 1, "gzip,chunked", 501},
        {11, 1, "chunked,chunked", 501}, {11, 1, "identity", 501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.hostFields) + " " + c.transferCodings);
        RequestHead request = head(Method::Post, "/functions/v1/on-install");
        request.version = c.version;
        request.hostFields = c.hostFields;
        request.transferCodings = c.transferCodings;
        const auto refused = refuseHead(request);
        EXPECT_EQ(refused ? refused->status : 0, c.status);
    }
    EXPECT_EQ(refusal(ReadFault::BodyTooLarge).body, std::string(answers::kBodyTooLarge));
    EXPECT_EQ(refusal(ReadFault::HeadersTooLarge).status, 431);
    EXPECT_EQ(refusal(ReadFault::BadHttp).status, 400);
}

TEST(Routing, OnlyAnHttp11ClientAskingFor100ContinueWaitsForIt)
{
    RequestHead request = head(Method::Post, "/functions/v1/on-install");
    request.expect = "100-Continue";
    EXPECT_TRUE(expectsContinue(request));
    request.version = 10;
    EXPECT_FALSE(expectsContinue(request));
    request.version = 11;
    request.expect = "";
    EXPECT_FALSE(expectsContinue(request));
}

}  // namespace
}  // namespace plumcrest::server::http
