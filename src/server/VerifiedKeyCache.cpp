#include "server/VerifiedKeyCache.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <functional>

namespace plumcrest::server {

VerifiedKeyCache::VerifiedKeyCache(std::size_t slots)
    : m_slots(std::max<std::size_t>(slots, 1))
{
}

VerifiedKeyCache::~VerifiedKeyCache()
{
    OPENSSL_cleanse(m_slots.data(), m_slots.size() * sizeof(Slot));
}

std::size_t VerifiedKeyCache::slotOf(std::string_view key) const
{
    return std::hash<std::string_view>{}(key) % m_slots.size();
}

std::optional<std::string> VerifiedKeyCache::find(std::string_view key) const
{
    if (key.size() != kKeyLength) {
        return std::nullopt;
    }
    const std::size_t index = slotOf(key);
    const Slot& slot = m_slots[index];
    std::lock_guard lock(stripeOf(index));
    if (!slot.used || CRYPTO_memcmp(slot.key.data(), key.data(), kKeyLength) != 0) {
        return std::nullopt;
    }
    return std::string(slot.hash.data(), kHashLength);
}

void VerifiedKeyCache::remember(std::string_view key, std::string_view hash)
{
    if (key.size() != kKeyLength || hash.size() != kHashLength) {
        return;
    }
    const std::size_t index = slotOf(key);
    Slot& slot = m_slots[index];
    std::lock_guard lock(stripeOf(index));
    std::copy(key.begin(), key.end(), slot.key.begin());
    std::copy(hash.begin(), hash.end(), slot.hash.begin());
    slot.used = true;
}

}  // namespace plumcrest::server
