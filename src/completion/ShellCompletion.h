#pragma once

#include <string>
#include <vector>

namespace plumcrest::completion {

// One option as a command line parser knows it.
struct Option {
    // Without dashes; a one-letter name is a short option ("h" for -h).
    std::vector<std::string> names;
    // Empty for a switch; FILE or a name ending in FILE completes file names.
    std::string valueName;
    std::string description;
};

struct Subcommand {
    std::string name;
    std::string description;
    std::vector<Option> options;
};

// A program's command line: options before any subcommand, and the subcommands with theirs.
struct CommandLine {
    std::string program;
    std::vector<Option> options;
    std::vector<Subcommand> subcommands;
};

// Completion scripts for bash (bash-completion's completions folder), zsh (a #compdef file) and
// fish (its vendor completions folder). Each throws std::invalid_argument for a program,
// subcommand or option name a shell word could not carry unquoted.
std::string bashScript(const CommandLine& commandLine);
std::string zshScript(const CommandLine& commandLine);
std::string fishScript(const CommandLine& commandLine);

}  // namespace plumcrest::completion
