#include "app/cli/SelectionText.h"

#include "model/AppError.h"

namespace plumcrest::cli {
namespace {

std::string messageFor(SelectionSource::Missing missing)
{
    switch (missing) {
    case SelectionSource::Missing::nothingSelected:
    case SelectionSource::Missing::stale:
        break;
    case SelectionSource::Missing::noAnswer:
        return "plumcrest: the application holding the highlighted text did not hand it over. Try again, or "
               "pass the text as an argument.";
    case SelectionSource::Missing::unsupported:
        return "plumcrest: the highlighted text cannot be read here: this session offers other programs no way "
               "to read it (on GNOME only the window with the focus can). Press the Plumcrest shortcut instead, "
               "or pass the text as an argument.";
    }
    return AppError::missingSelection().errorDescription();
}

}  // namespace

std::variant<std::string, SelectionMessage> readSelection(SelectionSource& source)
{
    auto reading = source.highlightedText();
    if (auto* text = std::get_if<std::string>(&reading)) {
        return std::move(*text);
    }
    return SelectionMessage{messageFor(std::get<SelectionSource::Missing>(reading))};
}

}  // namespace plumcrest::cli
