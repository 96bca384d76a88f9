#include "completion/HelpText.h"

#include <algorithm>
#include <sstream>

namespace plumcrest::completion {

std::optional<Option> describedOption(const std::string& helpText, const std::string& dashedName)
{
    std::istringstream lines(helpText);
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        const auto gap = line.find("  ", start);
        if (start == std::string::npos || start == 0 || line[start] != '-' || gap == std::string::npos) {
            continue;
        }
        Option option;
        std::string head = line.substr(start, gap - start);
        std::replace(head.begin(), head.end(), ',', ' ');
        std::istringstream words(head);
        for (std::string word; words >> word;) {
            if (word.front() == '-') {
                option.names.push_back(word.substr(word.find_first_not_of('-')));
            } else if (option.valueName.empty()) {
                option.valueName = word;
            }
        }
        const bool named = std::any_of(option.names.begin(), option.names.end(), [&](const std::string& name) {
            return (name.size() == 1 ? "-" : "--") + name == dashedName;
        });
        if (named) {
            // The description goes on over the following lines indented as far as its first.
            const auto column = line.find_first_not_of(' ', gap);
            option.description = column == std::string::npos ? std::string() : line.substr(column);
            for (std::string next; column != std::string::npos && std::getline(lines, next);) {
                if (next.size() <= column || next.find_first_not_of(' ') != column) {
                    break;
                }
                option.description += ' ' + next.substr(column);
            }
            return option;
        }
    }
    return std::nullopt;
}

}  // namespace plumcrest::completion
