#pragma once

#include <string>

namespace plumcrest {

// Opens addresses with the desktop: web pages in the browser, settings addresses in the
// desktop's settings, files with their application.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Whether something opened it.
    virtual bool open(const std::string& url) = 0;
};

}  // namespace plumcrest
