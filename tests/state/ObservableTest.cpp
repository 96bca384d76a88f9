#include "state/Observable.h"

#include "model/NotificationNames.h"
#include "state/NotificationCenter.h"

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
    QObject::connect(&owner, &ObservableObject::willChange, [&](const char* property) {
        seen.push_back(std::string(property) + "=" + title.value());
    });

    title = "Dinner";
    title = "Dinner";
    title = "Dinner";
    EXPECT_EQ(seen, (std::vector<std::string>{"title=Lunch", "title=Dinner", "title=Dinner"}));
    EXPECT_EQ(title.value(), "Dinner");
}

TEST(NotificationCenterTest, TheShowNotificationCarriesItsRequestAndOtherObjectsCarryNone)
{
    NotificationCenter center;
    std::vector<std::pair<QString, std::optional<FloatingPanelRequest>>> received;
    QObject::connect(&center, &NotificationCenter::posted, [&](const QString& name, const QVariant& object) {
        received.emplace_back(name, NotificationCenter::panelRequest(object));
    });

    center.postShowPlumcrestPopover(FloatingPanelRequest{{12.5, -3}});
    center.postClosePlumcrestPopover();
    center.post("showPlumcrestPopover", QVariant(QStringLiteral("not a request")));

    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].first, "showPlumcrestPopover");
    ASSERT_TRUE(received[0].second.has_value());
    EXPECT_EQ(received[0].second->screenPoint, (ScreenPoint{12.5, -3}));
    EXPECT_EQ(received[1].first, "closePlumcrestPopover");
    EXPECT_FALSE(received[1].second.has_value());
    EXPECT_FALSE(received[2].second.has_value());
    EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
}

}  // namespace
}  // namespace plumcrest
