#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_mac_ctx_st;

namespace plumcrest::server {

class VerifiedKeyCache;

// Anonymized install keys: "pk1." + 128 random bits from the OS + "." + an HMAC-SHA256 tag over
// them made with the server secret, all hex. A key is verified without any store read; the store
// keeps only hashOf(key).
class InstallKeys {
public:
    explicit InstallKeys(std::string secret);

    std::string issue() const;
    bool verify(std::string_view key) const;
    // hashOf(key) when the key verifies, else none. Keys verified lately are remembered, so an
    // install's every conversion does not pay for the HMAC and the hash again.
    std::optional<std::string> verifiedHash(std::string_view key) const;

    static std::string hashOf(std::string_view key);

private:
    std::string tagOf(std::string_view randomHex) const;

    std::string m_secret;
    // HMAC keyed with the secret once; each tag works on a copy of it.
    std::shared_ptr<evp_mac_ctx_st> m_keyed;
    // Shared by copies, which hold the same secret.
    std::shared_ptr<VerifiedKeyCache> m_verified;
};

// Fills `size` bytes from the operating system's random source; throws std::system_error.
std::string osRandomBytes(std::size_t size);

std::string toHex(std::string_view bytes);

}  // namespace plumcrest::server
