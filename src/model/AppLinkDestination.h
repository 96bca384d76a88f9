#pragma once

#include <string>

namespace plumcrest::AppLinkDestination {

// The product web site's home page.
const std::string& about();
// The site's contact page; the bug report adds its own query.
const std::string& reportBugs();

}  // namespace plumcrest::AppLinkDestination
