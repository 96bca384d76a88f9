#include "completion/ShellCompletion.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plumcrest::completion {
namespace {

CommandLine tool()
{
    return {"tool",
            {{{"h", "help"}, "", "show [this] help: it's short"}},
            {{"send", "send it's file", {{{"to"}, "FILE", "where"}, {{"q"}, "", "quietly"}}}}};
}

TEST(ShellCompletionTest, QuotesDescriptionsForEachShell)
{
    const std::string zsh = zshScript(tool());
    EXPECT_NE(zsh.find(R"('--help[show \[this\] help\: it'\''s short]')"), std::string::npos) << zsh;
    EXPECT_NE(zsh.find(R"('send:send it'\''s file')"), std::string::npos) << zsh;
    EXPECT_NE(zsh.find(R"('--to=[where]:FILE:_files')"), std::string::npos) << zsh;

    const std::string fish = fishScript(tool());
    EXPECT_NE(fish.find(R"(complete -c tool -n __fish_use_subcommand -s h -l help -d 'show [this] help: it\'s short')"),
              std::string::npos) << fish;
    EXPECT_NE(fish.find(R"(complete -c tool -n '__fish_seen_subcommand_from send' -l to -r -F -d 'where')"),
              std::string::npos) << fish;
}

TEST(ShellCompletionTest, RefusesNamesAShellWordCannotCarry)
{
    for (const char* name : {"", "-x", "x-", "a b", "a;b", "$(x)", "a'b"}) {
        SCOPED_TRACE(name);
        CommandLine program = tool();
        program.subcommands.front().name = name;
        EXPECT_THROW(bashScript(program), std::invalid_argument);
        program = tool();
        program.options.front().names = {name};
        EXPECT_THROW(fishScript(program), std::invalid_argument);
        program = tool();
        program.program = name;
        EXPECT_THROW(zshScript(program), std::invalid_argument);
    }
}

}  // namespace
}  // namespace plumcrest::completion
