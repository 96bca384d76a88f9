#include "completion/HelpText.h"

#include <gtest/gtest.h>

namespace plumcrest::completion {
namespace {

const char* const kHelp = R"(Usage: tool [OPTION]...
Tells --what it does: this line is prose.

  --listen HOST:PORT        address to listen on
  --tls-key FILE            PEM private key; without a certificate and key
                            the server speaks plain HTTP
  -h, --help                show this help and exit
      --version             show the version and exit
  --flag-only-in-prose
)";

TEST(HelpTextTest, FindsAnOptionByAnyOfItsNamesWithItsValueAndWholeDescription)
{
    const struct {
        const char* name;
        std::vector<std::string> names;
        std::string valueName;
        std::string description;
    } cases[] = {
        {"--listen", {"listen"}, "HOST:PORT", "address to listen on"},
        {"--tls-key", {"tls-key"}, "FILE", "PEM private key; without a certificate and key the server speaks plain HTTP"},
        {"-h", {"h", "help"}, "", "show this help and exit"},
        {"--help", {"h", "help"}, "", "show this help and exit"},
        {"--version", {"version"}, "", "show the version and exit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto option = describedOption(kHelp, c.name);
        ASSERT_TRUE(option.has_value());
        EXPECT_EQ(option->names, c.names);
        EXPECT_EQ(option->valueName, c.valueName);
        EXPECT_EQ(option->description, c.description);
    }
}

TEST(HelpTextTest, AnOptionWithoutItsOwnLineIsNotFound)
{
    for (const char* name : {"--what", "--flag-only-in-prose", "--list", "-x"}) {
        EXPECT_FALSE(describedOption(kHelp, name).has_value()) << name;
    }
}

}  // namespace
}  // namespace plumcrest::completion
