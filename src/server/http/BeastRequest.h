#pragma once

// The request side of Beast as the session uses it: its parser's results in the plain types of
// Routing.h, and the reads that feed it. Included by the one file that instantiates the session.

#include "server/http/Routing.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <string>
#include <string_view>
#include <tuple>

namespace plumcrest::server::http {

using Request = boost::beast::http::request<boost::beast::http::string_body>;
using RequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;
using ErrorCode = boost::system::error_code;

inline std::string_view viewOf(boost::beast::string_view text)
{
    return {text.data(), text.size()};
}

inline Method methodOf(boost::beast::http::verb method)
{
    using boost::beast::http::verb;
    switch (method) {
    case verb::get:
        return Method::Get;
    case verb::head:
        return Method::Head;
    case verb::post:
        return Method::Post;
    default:
        return Method::Other;
    }
}

// One pass over the fields in the order they came, instead of a lookup for each name: the
// first Expect and Content-Type count, as a lookup would find them.
inline RequestHead headOf(const Request& request)
{
    using boost::beast::http::field;
    RequestHead head;
    head.method = methodOf(request.method());
    head.target = viewOf(request.target());
    head.version = request.version();
    head.hostFields = 0;
    bool expectSeen = false;
    bool contentTypeSeen = false;
    for (const auto& each : request) {
        const auto value = viewOf(each.value());
        switch (each.name()) {
        case field::host:
            ++head.hostFields;
            break;
        case field::transfer_encoding:
            head.transferCodings.append(head.transferCodings.empty() ? "" : ",").append(value);
            break;
        case field::expect:
            if (!expectSeen) {
                head.expect = value;
                expectSeen = true;
            }
            break;
        case field::content_type:
            if (!contentTypeSeen) {
                head.contentType = value;
                contentTypeSeen = true;
            }
            break;
        default:
            break;
        }
    }
    return head;
}

inline std::string forwardedFor(const Request& request)
{
    std::string hops;
    for (auto [field, end] = request.equal_range("X-Forwarded-For"); field != end; ++field) {
        hops += (hops.empty() ? "" : ",") + std::string(viewOf(field->value()));
    }
    return hops;
}

inline ReadFault faultOf(const ErrorCode& error)
{
    if (error == boost::beast::http::error::body_limit) {
        return ReadFault::BodyTooLarge;
    }
    if (error == boost::beast::http::error::header_limit) {
        return ReadFault::HeadersTooLarge;
    }
    return ReadFault::BadHttp;
}

// A read that ended because the client went away or the connection was closed, not on bytes
// that are wrong: there is no one to answer.
inline bool clientLeft(const ErrorCode& error, std::size_t bytes, const RequestParser& parser)
{
    namespace asio = boost::asio;
    return error == boost::beast::http::error::end_of_stream || error == asio::error::operation_aborted ||
           error == asio::error::eof || error == asio::ssl::error::stream_truncated ||
           (error && bytes == 0 && !parser.got_some());
}

// Feeds the parser what the buffer holds, up to the end of the head or of the whole request.
// Most requests arrive whole in the first read and need no further asynchronous read. Returns
// the parser's error, or none when it needs more bytes.
inline std::tuple<ErrorCode, std::size_t> parseBuffered(RequestParser& parser, boost::beast::flat_buffer& buffer,
                                                        bool headOnly)
{
    ErrorCode error;
    std::size_t parsed = 0;
    while (!(headOnly ? parser.is_header_done() : parser.is_done()) && buffer.size() > 0) {
        const auto used = parser.put(buffer.data(), error);
        buffer.consume(used);
        parsed += used;
        if (error == boost::beast::http::error::need_more) {
            return {ErrorCode(), parsed};
        }
        if (error) {
            break;
        }
    }
    return {error, parsed};
}

}  // namespace plumcrest::server::http
