#include "server/http/HttpResponse.h"

#include <algorithm>
#include <charconv>

namespace plumcrest::server::http {

namespace {

std::string_view reasonOf(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Unknown";
    }
}

void appendNumber(std::string& out, std::size_t value)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void appendField(std::string& out, std::string_view name, std::string_view value)
{
    const auto lineBreak = [](char c) { return c == '\r' || c == '\n'; };
    out.append(name).append(": ");
    if (std::none_of(value.begin(), value.end(), lineBreak)) {
        out.append(value);
    } else {
        std::remove_copy_if(value.begin(), value.end(), std::back_inserter(out), lineBreak);
    }
    out.append("\r\n");
}

}  // namespace

std::string httpResponse(const ServiceResponse& answer, const Framing& framing)
{
    std::string out;
    out.reserve(160 + answer.body.size());
    out.append(framing.version >= 11 ? "HTTP/1.1 " : "HTTP/1.0 ");
    appendNumber(out, static_cast<std::size_t>(std::clamp(answer.status, 100, 999)));
    out.append(" ").append(reasonOf(answer.status)).append("\r\n");
    appendField(out, "Content-Type", answer.contentType);
    for (const auto& [name, value] : answer.headers) {
        appendField(out, name, value);
    }
    // HTTP/1.1 keeps a connection open unless told otherwise, HTTP/1.0 closes it unless told.
    if (!framing.keepAlive && framing.version >= 11) {
        appendField(out, "Connection", "close");
    } else if (framing.keepAlive && framing.version < 11) {
        appendField(out, "Connection", "keep-alive");
    }
    out.append("Content-Length: ");
    appendNumber(out, answer.body.size());
    out.append("\r\n\r\n");
    if (!framing.headOnly) {
        out.append(answer.body);
    }
    return out;
}

}  // namespace plumcrest::server::http
