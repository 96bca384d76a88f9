#pragma once

#include "server/BackendService.h"

#include <string>

namespace plumcrest::server::http {

// How an answer goes on the wire besides its own status, headers and body.
struct Framing {
    unsigned version = 11;  // the request's: 10 or 11
    bool keepAlive = true;
    bool headOnly = false;  // an answer to HEAD: the headers of GET, Content-Length included, no body
};

// The answer's bytes, status line to body, for one write. Every value comes from the server
// itself; line breaks in one are dropped all the same, so no header can ever be split.
std::string httpResponse(const ServiceResponse& answer, const Framing& framing);

}  // namespace plumcrest::server::http
