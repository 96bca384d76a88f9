#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumcrest::server {

// The install keys verified lately, each with the hash the store knows it by, so that an app's
// next conversions cost neither the HMAC nor the SHA-256. Bounded: a fixed table where a newer
// key takes the place of an older one that falls on the same slot. Only keys that passed
// verification are ever remembered; a key is found only by all of its bytes, compared in
// constant time. Thread-safe.
class VerifiedKeyCache {
public:
    static constexpr std::size_t kKeyLength = 69;
    static constexpr std::size_t kHashLength = 64;

    explicit VerifiedKeyCache(std::size_t slots = 4096);
    ~VerifiedKeyCache();
    VerifiedKeyCache(const VerifiedKeyCache&) = delete;
    VerifiedKeyCache& operator=(const VerifiedKeyCache&) = delete;

    // The hash remembered for exactly this key; none when it is not remembered.
    std::optional<std::string> find(std::string_view key) const;
    // Keys and hashes of any other length are not remembered.
    void remember(std::string_view key, std::string_view hash);

private:
    struct Slot {
        std::array<char, kKeyLength> key{};
        std::array<char, kHashLength> hash{};
        bool used = false;
    };
    static constexpr std::size_t kStripes = 64;

    std::size_t slotOf(std::string_view key) const;
    std::mutex& stripeOf(std::size_t slot) const { return m_stripes[slot % kStripes]; }

    std::vector<Slot> m_slots;
    mutable std::array<std::mutex, kStripes> m_stripes;
};

}  // namespace plumcrest::server
