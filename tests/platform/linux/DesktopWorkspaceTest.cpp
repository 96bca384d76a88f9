#include "platform/linux/DesktopWorkspace.h"

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

TEST(DesktopWorkspaceTest, AddressesThatCannotOpenAreRefusedWithoutAsking)
{
    DesktopWorkspace workspace;
    EXPECT_FALSE(workspace.open("file:///nonexistent/plumcrest/calendar.ics"));
    EXPECT_FALSE(workspace.open("https://exa mple.org/"));
}

}  // namespace
}  // namespace plumcrest
