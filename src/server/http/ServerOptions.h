#pragma once

#include <string>
#include <vector>

namespace plumcrest::server::http {

// A flag of plumcrest-server, each with a value, and the environment variable that sets it too.
struct ServerOption {
    std::string flag;
    std::string variable;
    bool repeatable = false;
};

// The flags parseServerConfig takes besides --help and --version: the one table of the server's
// command line, which its shell completions are made from too.
const std::vector<ServerOption>& serverOptions();

std::string serverHelp();

// The flags of serverOptions(), in its order.
std::vector<std::string> serverOptionFlags();

}  // namespace plumcrest::server::http
