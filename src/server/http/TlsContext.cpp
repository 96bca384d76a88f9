#include "server/http/TlsContext.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <stdexcept>

namespace plumcrest::server::http {

namespace {

// Mozilla's "intermediate" configuration for TLS 1.2; TLS 1.3 keeps OpenSSL's suites.
constexpr const char* kTls12Ciphers =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305:"
    "DHE-RSA-AES128-GCM-SHA256:DHE-RSA-AES256-GCM-SHA384:DHE-RSA-CHACHA20-POLY1305";

std::string lastError()
{
    char text[256];
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    ERR_clear_error();
    return text;
}

}  // namespace

void TlsContextFree::operator()(ssl_ctx_st* context) const
{
    SSL_CTX_free(context);
}

TlsContextPointer createTlsContext(const std::string& certificateChain, const std::string& privateKey)
{
    TlsContextPointer context(SSL_CTX_new(TLS_server_method()));
    if (!context) {
        throw std::runtime_error("cannot set up TLS: " + lastError());
    }
    SSL_CTX_set_options(context.get(), SSL_OP_ALL | SSL_OP_NO_COMPRESSION | SSL_OP_SINGLE_DH_USE);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    if (SSL_CTX_set_cipher_list(context.get(), kTls12Ciphers) != 1) {
        throw std::runtime_error("the TLS cipher list is not supported by this OpenSSL");
    }
    if (SSL_CTX_use_certificate_chain_file(context.get(), certificateChain.c_str()) != 1) {
        throw std::runtime_error("cannot load the TLS certificate " + certificateChain + ": " + lastError());
    }
    if (SSL_CTX_use_PrivateKey_file(context.get(), privateKey.c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("cannot load the TLS key " + privateKey + ": " + lastError());
    }
    if (SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error("the TLS key " + privateKey + " does not match the certificate " + certificateChain);
    }
    return context;
}

}  // namespace plumcrest::server::http
