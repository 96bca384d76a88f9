#include "server/http/HttpResponse.h"

#include <gtest/gtest.h>

namespace plumcrest::server::http {
namespace {

TEST(HttpResponse, WritesTheStatusHeadersLengthAndBodyForEachFraming)
{
    auto limited = ServiceResponse::text(429, "Wait.");
    limited.headers.emplace_back("Retry-After", "30");
    const ServiceResponse json{200, R"({"ok":true})", "application/json", {}};
    const struct {
        const ServiceResponse& answer;
        Framing framing;
        std::string bytes;
    } cases[] = {
        {json, {11, true, false},
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"ok\":true}"},
        {limited, {11, false, false},
         "HTTP/1.1 429 Too Many Requests\r\nContent-Type: text/plain; charset=utf-8\r\nRetry-After: 30\r\n"
         "Connection: close\r\nContent-Length: 5\r\n\r\nWait."},
        {json, {11, true, true}, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n"},
        {json, {10, true, false},
         "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nConnection: keep-alive\r\nContent-Length: 11\r\n\r\n"
         "{\"ok\":true}"},
        {json, {10, false, false}, "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"ok\":true}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(httpResponse(c.answer, c.framing), c.bytes);
    }
}

TEST(HttpResponse, ALineBreakInAValueCannotStartAHeaderOfItsOwn)
{
    auto answer = ServiceResponse::text(503, "Busy.");
    answer.headers.emplace_back("Retry-After", "1\r\nSet-Cookie: x=1");
    const auto bytes = httpResponse(answer, {});
    EXPECT_NE(bytes.find("Retry-After: 1Set-Cookie: x=1\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("\r\nSet-Cookie"), std::string::npos) << bytes;
}

}  // namespace
}  // namespace plumcrest::server::http
