#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace plumcrest::server {

struct InstallRecord {
    std::string keyHash;  // hex SHA-256 of the anonymized key; the key itself is never stored
    std::string browser;
    std::string version;
    std::string createdAt;  // ISO 8601, UTC
};

struct ConversionCounts {
    std::int64_t day = 0;
    std::int64_t week = 0;
    std::int64_t total = 0;
};

// Where installs and their conversion counters live. Implementations are safe to call from many
// threads at once, and several processes may share one store.
class Store {
public:
    virtual ~Store() = default;

    virtual void recordInstall(const InstallRecord& install) = 0;

    // Counts one conversion of the install on `day` ("yyyy-MM-dd") in ISO week `week`
    // ("YYYY-Www") and returns the counters after it, all three changed in one transaction.
    // Returns nothing, and changes nothing, when no install has this key hash.
    virtual std::optional<ConversionCounts> recordConversion(const std::string& keyHash, const std::string& day,
                                                             const std::string& week) = 0;

    // The counters as they stand, for tests and diagnostics; nothing when the install is unknown.
    virtual std::optional<ConversionCounts> counts(const std::string& keyHash, const std::string& day,
                                                   const std::string& week) = 0;

    virtual int schemaVersion() = 0;
};

// A store failure (cannot open, constraint broken, connection lost); its text is for the
// operator's eyes, never for an answer body.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The store cannot be reached or is locked by someone else for now (database down, write lock
// held too long); nothing was changed and the same request may succeed a moment later.
class StoreUnavailable : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace plumcrest::server
