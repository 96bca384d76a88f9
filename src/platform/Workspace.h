#pragma once

#include <string>

namespace plumcrest {

// Opens addresses with the desktop's default handlers: web pages in the browser, local folders
// and files (file: addresses) with their application.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Whether something opened it.
    virtual bool open(const std::string& address) = 0;
};

}  // namespace plumcrest
