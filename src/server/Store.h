#pragma once

#include <cstdint>
#include <exception>
#include <functional>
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
    // Runs on a thread of the store once the write is committed, or with the reason it failed;
    // it must not throw. The counters are those after a conversion; none for an install, or
    // when no install has the conversion's key hash.
    using Completion = std::function<void(std::optional<ConversionCounts> counts, std::exception_ptr error)>;

    virtual ~Store() = default;

    // Both return at once; `done` tells the outcome.
    virtual void submitInstall(InstallRecord install, Completion done) = 0;
    // Counts one conversion of the install on `day` ("yyyy-MM-dd") in ISO week `week`
    // ("YYYY-Www"), all three counters changed in one transaction; changes nothing when no
    // install has this key hash.
    virtual void submitConversion(std::string keyHash, std::string day, std::string week, Completion done) = 0;

    // The same, waiting for the outcome and throwing its failure.
    void recordInstall(const InstallRecord& install);
    std::optional<ConversionCounts> recordConversion(const std::string& keyHash, const std::string& day,
                                                     const std::string& week);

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

// The store cannot be reached or written for now (database down, write lock held too long, disk
// full); nothing was changed and the same request may succeed a moment later.
class StoreUnavailable : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace plumcrest::server
