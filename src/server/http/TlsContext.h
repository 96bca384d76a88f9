#pragma once

#include <memory>
#include <string>

struct ssl_ctx_st;

namespace plumcrest::server::http {

struct TlsContextFree {
    void operator()(ssl_ctx_st* context) const;
};
using TlsContextPointer = std::unique_ptr<ssl_ctx_st, TlsContextFree>;

// The server side of TLS 1.2 and 1.3 with the certificate chain and private key of these PEM
// files. Throws std::runtime_error naming the file that cannot be used.
TlsContextPointer createTlsContext(const std::string& certificateChain, const std::string& privateKey);

}  // namespace plumcrest::server::http
