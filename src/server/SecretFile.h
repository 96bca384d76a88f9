#pragma once

#include <filesystem>
#include <string>

namespace plumcrest::server {

// The key-signing secret kept in a file. When the file is missing, a new secret of 256 OS-random
// bits is written to a private temporary file (O_EXCL, mode 0600) and linked into place, which
// fails if another process got there first; either way the file is then read back, so processes
// starting at once all end up with the one secret. Throws std::runtime_error with the reason.
std::string loadOrCreateSecret(const std::filesystem::path& file);

// The secret of a server, which only the server's own user may read or change: a file that group
// or others have access to is refused, with how to fix its mode. When the file is missing it is
// created as above, or refused where instances share a database (and must share its secret too,
// so one of them making up its own would turn away the keys of all the others).
enum class MissingSecret { Create, Refuse };
struct ServerSecretRules {
    MissingSecret whenMissing = MissingSecret::Create;
    // Files in this folder are private to the service whatever their mode shows: systemd's
    // credentials ($CREDENTIALS_DIRECTORY), which it grants through an access-control list
    // that reads as group bits.
    std::filesystem::path privateFolder;
};
std::string loadServerSecret(const std::filesystem::path& file, const ServerSecretRules& rules);

}  // namespace plumcrest::server
