#include "server/InstallKeys.h"

#include "server/VerifiedKeyCache.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/core_names.h>

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace plumcrest::server {

namespace {

constexpr std::string_view kPrefix = "pk1.";
constexpr std::size_t kRandomBytes = 16;
// A 128-bit tag: forging one is as hard as guessing the random part.
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kKeyLength = kPrefix.size() + kRandomBytes * 2 + 1 + kTagBytes * 2;
static_assert(kKeyLength == VerifiedKeyCache::kKeyLength);

}  // namespace

std::string osRandomBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = getrandom(bytes.data() + filled, size - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex(bytes.size() * 2, '\0');
    char* out = hex.data();
    for (const unsigned char byte : bytes) {
        *out++ = digits[byte >> 4];
        *out++ = digits[byte & 0x0f];
    }
    return hex;
}

InstallKeys::InstallKeys(std::string secret)
    : m_secret(std::move(secret))
    , m_verified(std::make_shared<VerifiedKeyCache>())
{
    if (m_secret.empty()) {
        throw std::invalid_argument("The key-signing secret is empty.");
    }
    EVP_MAC* hmac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    m_keyed.reset(hmac ? EVP_MAC_CTX_new(hmac) : nullptr, &EVP_MAC_CTX_free);
    EVP_MAC_free(hmac);
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                     OSSL_PARAM_construct_end()};
    if (!m_keyed || !EVP_MAC_init(m_keyed.get(), reinterpret_cast<const unsigned char*>(m_secret.data()),
                                  m_secret.size(), parameters)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
}

std::string InstallKeys::tagOf(std::string_view randomHex) const
{
    // Each thread keeps its own copy of the keyed HMAC and starts it over for every tag: copying
    // the keyed state costs more than the HMAC of a key. The weak pointer tells whose copy it is.
    struct KeyedCopy {
        std::weak_ptr<evp_mac_ctx_st> source;
        std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> context{nullptr, &EVP_MAC_CTX_free};
    };
    thread_local KeyedCopy copy;
    const bool ours = copy.context && !copy.source.owner_before(m_keyed) && !m_keyed.owner_before(copy.source);
    if (!ours) {
        copy.context.reset(EVP_MAC_CTX_dup(m_keyed.get()));
        copy.source = m_keyed;
    } else if (!EVP_MAC_init(copy.context.get(), nullptr, 0, nullptr)) {
        copy.context.reset();
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    if (!copy.context ||
        !EVP_MAC_update(copy.context.get(), reinterpret_cast<const unsigned char*>(randomHex.data()), randomHex.size()) ||
        !EVP_MAC_final(copy.context.get(), digest, &length, sizeof digest)) {
        copy.context.reset();
        throw std::runtime_error("HMAC-SHA256 failed");
    }
    return toHex(std::string_view(reinterpret_cast<const char*>(digest), kTagBytes));
}

std::string InstallKeys::issue() const
{
    const std::string randomHex = toHex(osRandomBytes(kRandomBytes));
    return std::string(kPrefix) + randomHex + "." + tagOf(randomHex);
}

bool InstallKeys::verify(std::string_view key) const
{
    if (key.size() != kKeyLength || !key.starts_with(kPrefix)) {
        return false;
    }
    const auto randomHex = key.substr(kPrefix.size(), kRandomBytes * 2);
    const auto tag = key.substr(kPrefix.size() + kRandomBytes * 2 + 1);
    if (key[kPrefix.size() + kRandomBytes * 2] != '.') {
        return false;
    }
    const std::string expected = tagOf(randomHex);
    return CRYPTO_memcmp(expected.data(), tag.data(), expected.size()) == 0;
}

std::optional<std::string> InstallKeys::verifiedHash(std::string_view key) const
{
    if (auto known = m_verified->find(key)) {
        return known;
    }
    if (!verify(key)) {
        return std::nullopt;
    }
    std::string hash = hashOf(key);
    m_verified->remember(key, hash);
    return hash;
}

std::string InstallKeys::hashOf(std::string_view key)
{
    // Fetched once, and each thread starts its own context over for every hash: a new context
    // per call allocates, and takes a shared reference on the algorithm that all threads contend for.
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> sha256(EVP_MD_fetch(nullptr, "SHA256", nullptr),
                                                                         &EVP_MD_free);
    thread_local const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                                      &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!sha256 || !context || !EVP_DigestInit_ex2(context.get(), sha256.get(), nullptr) ||
        !EVP_DigestUpdate(context.get(), key.data(), key.size()) || !EVP_DigestFinal_ex(context.get(), digest, &length)) {
        throw std::runtime_error("SHA-256 failed");
    }
    return toHex(std::string_view(reinterpret_cast<const char*>(digest), length));
}

}  // namespace plumcrest::server
