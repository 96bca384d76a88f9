// Writes the bash, zsh and fish completion scripts of the programs into one folder, from the
// programs' own option tables, so that an option added to a program is completed from then on.
#include "app/cli/OptionTable.h"
#include "completion/HelpText.h"
#include "completion/ShellCompletion.h"
#include "server/http/ServerOptions.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

using namespace plumcrest;

completion::Option fromParser(const QCommandLineOption& option)
{
    completion::Option converted;
    for (const QString& name : option.names()) {
        converted.names.push_back(name.toStdString());
    }
    converted.valueName = option.valueName().toStdString();
    converted.description = option.description().simplified().toStdString();
    return converted;
}

// plumcrest's parsers are set up from one table of subcommands; each also takes -h/--help.
completion::CommandLine appCommandLine()
{
    completion::CommandLine commandLine{"plumcrest", {}, {}};
    for (const auto& option : cli::OptionTable::topLevelOptions()) {
        commandLine.options.push_back(fromParser(option));
    }
    for (const auto& subcommand : cli::OptionTable::subcommands()) {
        completion::Subcommand converted{subcommand.name.toStdString(), subcommand.summary.simplified().toStdString(),
                                         {fromParser(cli::OptionTable::helpOption())}};
        for (const auto& option : subcommand.options) {
            converted.options.push_back(fromParser(option));
        }
        commandLine.subcommands.push_back(std::move(converted));
    }
    return commandLine;
}

// The server parses its flags itself; each must have its line in --help, which gives the value's
// name and the description.
completion::CommandLine serverCommandLine()
{
    const std::string help = server::http::serverHelp();
    completion::CommandLine commandLine{"plumcrest-server", {}, {}};
    auto flags = server::http::serverOptionFlags();
    flags.insert(flags.end(), {"--help", "--version"});
    for (const auto& flag : flags) {
        auto option = completion::describedOption(help, flag);
        if (!option) {
            throw std::runtime_error("plumcrest-server --help does not describe " + flag);
        }
        commandLine.options.push_back(std::move(*option));
    }
    return commandLine;
}

void write(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

void writeScripts(const std::string& folder, const completion::CommandLine& commandLine)
{
    const std::string base = folder + "/";
    write(base + commandLine.program + ".bash", completion::bashScript(commandLine));
    write(base + "_" + commandLine.program, completion::zshScript(commandLine));
    write(base + commandLine.program + ".fish", completion::fishScript(commandLine));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: plumcrest-completions FOLDER\n";
        return 2;
    }
    // No translator is installed, so the scripts carry the English texts whatever the builder's locale.
    try {
        writeScripts(argv[1], appCommandLine());
        writeScripts(argv[1], serverCommandLine());
    } catch (const std::exception& error) {
        std::cerr << "plumcrest-completions: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
