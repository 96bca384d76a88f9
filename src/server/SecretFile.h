#pragma once

#include <filesystem>
#include <string>

namespace plumcrest::server {

// The key-signing secret kept in a file. When the file is missing, a new secret of 256 OS-random
// bits is written to a private temporary file (O_EXCL, mode 0600) and linked into place, which
// fails if another process got there first; either way the file is then read back, so processes
// starting at once all end up with the one secret. Throws std::runtime_error with the reason.
std::string loadOrCreateSecret(const std::filesystem::path& file);

}  // namespace plumcrest::server
