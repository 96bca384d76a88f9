#pragma once

#include <cstdint>

namespace plumcrest::server::http {

// Raises the soft limit on open files to the hard one, as far as the process may, and returns
// the limit then in force.
std::uint64_t raiseDescriptorLimit();

// The connections that fit in `limit` descriptors beside what the process keeps open for itself
// (standard streams, the listening socket, the store's files and connections, and three per
// worker thread for its event loop); at most `wanted`, at least one.
int connectionsWithin(std::uint64_t limit, unsigned workers, int wanted);

}  // namespace plumcrest::server::http
