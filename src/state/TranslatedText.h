#pragma once

#include <QString>

#include <string_view>

namespace plumcrest {

// The user's language for a text that Qt-free code made, marked with PLUMCREST_TEXT where it is
// defined; any other text (a server's own message, a platform's description) comes back as it is.
QString translatedText(std::string_view english);

}  // namespace plumcrest
