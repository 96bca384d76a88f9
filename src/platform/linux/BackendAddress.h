#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumcrest {

// Where the app's backend runs: in process, or a server under https://HOST[:PORT]/functions/v1
// (plain http only for a loopback host, for local testing).
struct BackendAddress {
    static constexpr std::string_view embeddedLiteral = "embedded";
    static constexpr std::string_view environmentVariable = "PLUMCREST_BACKEND_URL";
    // Its key in a deployment's configuration file.
    static constexpr std::string_view deploymentKey = "backend_url";

    bool embedded = true;
    std::string baseUrl;  // empty when embedded

    // Validates a configured text; on failure, returns nothing and says why in `why`.
    static std::optional<BackendAddress> parse(std::string_view text, std::string* why = nullptr);

    // A text from a configuration file, with where it was read, for messages.
    struct Setting {
        std::string value;
        std::string source;
    };

    // The environment variable when set, else the deployment's setting when there is one, else the
    // build setting. Throws std::invalid_argument with a message naming the variable or the
    // setting's source when the one that counts holds an invalid address.
    static BackendAddress configured(const std::optional<Setting>& deployment = std::nullopt);
};

}  // namespace plumcrest
