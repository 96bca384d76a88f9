#include "completion/ShellCompletion.h"

#include <stdexcept>

namespace plumcrest::completion {

namespace {

const char* const kGeneratedNote = "generated from its command line parsers at build time; do not edit.";

// Names go into scripts unquoted: letters, digits and inner dashes only.
const std::string& checkedName(const std::string& name)
{
    bool valid = !name.empty() && name.front() != '-' && name.back() != '-';
    for (const char c : name) {
        valid = valid && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-');
    }
    if (!valid) {
        throw std::invalid_argument("a completion script cannot name '" + name + "'");
    }
    return name;
}

std::string dashed(const std::string& name)
{
    return (checkedName(name).size() == 1 ? "-" : "--") + name;
}

bool completesFiles(const Option& option)
{
    return option.valueName.size() >= 4 && option.valueName.compare(option.valueName.size() - 4, 4, "FILE") == 0;
}

// Inside single quotes of sh, bash and zsh, a quote is closed, escaped and reopened.
std::string singleQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string joined(const std::vector<std::string>& words, const std::string& separator)
{
    std::string text;
    for (const auto& word : words) {
        text += (text.empty() ? "" : separator) + word;
    }
    return text;
}

std::vector<std::string> dashedNames(const Option& option)
{
    std::vector<std::string> names;
    for (const auto& name : option.names) {
        names.push_back(dashed(name));
    }
    return names;
}

// bash: the words offered in one context, after the options whose value comes next.
std::string bashContext(const std::string& command, const std::vector<Option>& options,
                        const std::vector<Subcommand>& subcommands, const std::string& completeFiles)
{
    std::vector<std::string> words;
    std::vector<std::string> fileValues;
    std::vector<std::string> otherValues;
    for (const auto& option : options) {
        for (const auto& name : dashedNames(option)) {
            words.push_back(name);
            if (!option.valueName.empty()) {
                (completesFiles(option) ? fileValues : otherValues).push_back(command + ":" + name);
            }
        }
    }
    for (const auto& subcommand : subcommands) {
        words.push_back(checkedName(subcommand.name));
    }
    std::string context;
    if (!fileValues.empty()) {
        context += "        " + joined(fileValues, "|") + ") " + completeFiles + "; return ;;\n";
    }
    if (!otherValues.empty()) {
        context += "        " + joined(otherValues, "|") + ") return ;;\n";
    }
    return context + "        " + command + ":*) words=" + singleQuoted(joined(words, " ")) + " ;;\n";
}

// zsh: the _arguments entry of an option, for each of its names.
std::vector<std::string> zshEntries(const Option& option)
{
    std::string description;
    for (const char c : option.description) {
        if (c == '[' || c == ']' || c == ':' || c == '\\') {
            description += '\\';
        }
        description += c;
    }
    std::string value;
    if (!option.valueName.empty()) {
        std::string message;
        for (const char c : option.valueName) {
            message += c == ':' ? std::string("\\:") : std::string(1, c);
        }
        value = ":" + message + ":" + (completesFiles(option) ? "_files" : " ");
    }
    std::vector<std::string> entries;
    for (const auto& name : option.names) {
        const std::string flag = dashed(name) + (option.valueName.empty() || name.size() == 1 ? "" : "=");
        entries.push_back(singleQuoted(flag + "[" + description + "]" + value));
    }
    return entries;
}

std::string fishQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "'";
}

std::string fishOption(const std::string& program, const std::string& condition, const Option& option)
{
    std::string line = "complete -c " + program + condition;
    for (const auto& name : option.names) {
        line += (checkedName(name).size() == 1 ? " -s " : " -l ") + name;
    }
    if (!option.valueName.empty()) {
        line += completesFiles(option) ? " -r -F" : " -x";
    }
    return line + " -d " + fishQuoted(option.description) + "\n";
}

}  // namespace

std::string bashScript(const CommandLine& commandLine)
{
    const std::string& program = checkedName(commandLine.program);
    std::string function = "_" + program;
    for (char& c : function) {
        c = c == '-' ? '_' : c;
    }
    std::vector<std::string> subcommandNames;
    for (const auto& subcommand : commandLine.subcommands) {
        subcommandNames.push_back(checkedName(subcommand.name));
    }

    std::string script = "# bash completion for " + program + ", " + kGeneratedNote + "\n\n";
    const std::string completeFiles = function + "_files";
    script += completeFiles + "()\n{\n    compopt -o filenames 2>/dev/null\n"
              "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n}\n\n";
    script += function + "()\n{\n";
    script += "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n";
    script += "    local command= word words\n";
    if (!subcommandNames.empty()) {
        script += "    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n";
        script += "        case $word in\n            " + joined(subcommandNames, "|")
                  + ") command=$word; break ;;\n        esac\n    done\n";
    }
    script += "    case $command:$prev in\n";
    script += bashContext("", commandLine.options, commandLine.subcommands, completeFiles);
    for (const auto& subcommand : commandLine.subcommands) {
        script += bashContext(subcommand.name, subcommand.options, {}, completeFiles);
    }
    script += "    esac\n";
    script += "    mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n}\n\n";
    script += "complete -F " + function + " " + program + "\n";
    return script;
}

std::string zshScript(const CommandLine& commandLine)
{
    const std::string& program = checkedName(commandLine.program);
    std::string script = "#compdef " + program + "\n# zsh completion for " + program + ", " + kGeneratedNote + "\n\n";
    std::vector<std::string> entries;
    for (const auto& option : commandLine.options) {
        const auto optionEntries = zshEntries(option);
        entries.insert(entries.end(), optionEntries.begin(), optionEntries.end());
    }
    const std::string continuation = " \\\n    ";
    if (commandLine.subcommands.empty()) {
        return script + "_arguments -s" + continuation + joined(entries, continuation) + "\n";
    }

    script += "local curcontext=$curcontext state state_descr line\ntypeset -A opt_args\nlocal -a subcommands\n";
    script += "subcommands=(\n";
    for (const auto& subcommand : commandLine.subcommands) {
        script += "    " + singleQuoted(checkedName(subcommand.name) + ":" + subcommand.description) + "\n";
    }
    script += ")\n";
    entries.push_back("'1: :->subcommand'");
    entries.push_back("'*:: :->argument'");
    script += "_arguments -C -s" + continuation + joined(entries, continuation) + "\n";
    script += "case $state in\n";
    script += "    subcommand) _describe -t subcommands " + singleQuoted(program + " subcommand") + " subcommands ;;\n";
    script += "    argument)\n        case $words[1] in\n";
    for (const auto& subcommand : commandLine.subcommands) {
        std::vector<std::string> subcommandEntries;
        for (const auto& option : subcommand.options) {
            const auto optionEntries = zshEntries(option);
            subcommandEntries.insert(subcommandEntries.end(), optionEntries.begin(), optionEntries.end());
        }
        subcommandEntries.push_back("'*: :_default'");
        script += "            " + subcommand.name + ") _arguments -s " + joined(subcommandEntries, " ") + " ;;\n";
    }
    script += "        esac ;;\nesac\n";
    return script;
}

std::string fishScript(const CommandLine& commandLine)
{
    const std::string& program = checkedName(commandLine.program);
    std::string script = "# fish completion for " + program + ", " + kGeneratedNote + "\n\n";
    script += "complete -c " + program + " -f\n";
    const std::string atTop = commandLine.subcommands.empty() ? "" : " -n __fish_use_subcommand";
    for (const auto& option : commandLine.options) {
        script += fishOption(program, atTop, option);
    }
    for (const auto& subcommand : commandLine.subcommands) {
        script += "complete -c " + program + atTop + " -a " + checkedName(subcommand.name) + " -d "
                  + fishQuoted(subcommand.description) + "\n";
    }
    for (const auto& subcommand : commandLine.subcommands) {
        const std::string condition = " -n '__fish_seen_subcommand_from " + subcommand.name + "'";
        for (const auto& option : subcommand.options) {
            script += fishOption(program, condition, option);
        }
    }
    return script;
}

}  // namespace plumcrest::completion
