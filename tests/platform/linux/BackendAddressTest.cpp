#include "platform/linux/BackendAddress.h"

#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace plumcrest {
namespace {

TEST(BackendAddressTest, AcceptsEmbeddedHttpsAndLoopbackHttp)
{
    EXPECT_TRUE(BackendAddress::parse("embedded")->embedded);
    for (const char* text : {"https://api.example.com/functions/v1", "https://api.example.com:8443/functions/v1",
                             "http://127.0.0.1:8080/functions/v1", "http://localhost/functions/v1",
                             "http://[::1]:9/functions/v1"}) {
        const auto address = BackendAddress::parse(text);
        ASSERT_TRUE(address) << text;
        EXPECT_FALSE(address->embedded);
        EXPECT_EQ(address->baseUrl, text);
    }
}

TEST(BackendAddressTest, RefusesOtherAddressesWithAReason)
{
    for (const char* text : {"", "Embedded", "api.example.com/functions/v1", "http://api.example.com/functions/v1",
                             "http://10.0.0.1/functions/v1", "https://api.example.com/functions/v1/",
                             "https://api.example.com/", "ftp://api.example.com/functions/v1",
                             "https://user@api.example.com/functions/v1", "https://api.example.com/functions/v1?x=1",
                             "https:///functions/v1"}) {
        std::string why;
        EXPECT_FALSE(BackendAddress::parse(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(BackendAddressTest, EnvironmentOverridesTheBuildSettingAndIsValidated)
{
    testing::ScopedEnvironment environment;
    environment.set("PLUMCREST_BACKEND_URL", "https://backend.test/functions/v1");
    EXPECT_EQ(BackendAddress::configured().baseUrl, "https://backend.test/functions/v1");
    environment.set("PLUMCREST_BACKEND_URL", "http://backend.test/functions/v1");
    EXPECT_THROW(BackendAddress::configured(), std::invalid_argument);
    environment.set("PLUMCREST_BACKEND_URL", nullptr);
    EXPECT_NO_THROW(BackendAddress::configured());
}

TEST(BackendAddressTest, ADeploymentSettingComesBelowTheEnvironmentAndAboveTheBuildSetting)
{
    const BackendAddress::Setting team{"https://calendar.example.org/functions/v1", "/etc/xdg/plumcrest/plumcrest.conf"};
    testing::ScopedEnvironment environment;
    environment.set("PLUMCREST_BACKEND_URL", "https://backend.test/functions/v1");
    EXPECT_EQ(BackendAddress::configured(team).baseUrl, "https://backend.test/functions/v1");
    environment.set("PLUMCREST_BACKEND_URL", nullptr);
    EXPECT_EQ(BackendAddress::configured(team).baseUrl, "https://calendar.example.org/functions/v1");
    EXPECT_EQ(BackendAddress::configured(BackendAddress::Setting{"", team.source}).baseUrl,
              BackendAddress::configured().baseUrl);
    try {
        BackendAddress::configured(BackendAddress::Setting{"http://calendar.example.org/functions/v1", team.source});
        ADD_FAILURE() << "an invalid deployment setting was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("backend_url='http://calendar.example.org/functions/v1' in "
                                                 "/etc/xdg/plumcrest/plumcrest.conf is not a valid backend address"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace plumcrest
