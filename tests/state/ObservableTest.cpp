#include "state/Observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumcrest {
namespace {

TEST(ObservableTest, EveryAssignmentAnnouncesOnceBeforeTheValueChangesEqualOrNot)
{
    ObservableObject owner;
    Observable<std::string> title(&owner, "title", "Lunch");
    std::vector<std::string> seen;
    QObject::connect(&owner, &ObservableObject::aboutToChange, [&](const char* property) {
        seen.push_back(std::string(property) + "=" + title.value());
    });

    title = "Dinner";
    title = "Dinner";
    title = "Dinner";
    EXPECT_EQ(seen, (std::vector<std::string>{"title=Lunch", "title=Dinner", "title=Dinner"}));
    EXPECT_EQ(title.value(), "Dinner");
}

}  // namespace
}  // namespace plumcrest
