#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace plumcrest {

// Texts that Qt-free code hands to the user in English (error texts, the extraction engine's
// notices, the backend's answers, destination and permission-status texts): the English text is their identifier, and
// this is the one list of them that the translations cover. A text not on the list (a server's
// message, a platform's own description) is shown as received.
namespace KnownTexts {

QString translated(std::string_view english);

// Every text on the list, in English.
std::vector<std::string_view> all();

}  // namespace KnownTexts

}  // namespace plumcrest
