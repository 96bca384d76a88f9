#include "state/PanelRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plumcrest {
namespace {

TEST(PanelRequestsTest, AShowRequestCarriesItsPointAndACloseRequestNothing)
{
    PanelRequests requests;
    std::vector<std::string> received;
    std::vector<ScreenPoint> points;
    QObject::connect(&requests, &PanelRequests::showRequested, [&](const FloatingPanelRequest& request) {
        received.push_back("show");
        points.push_back(request.screenPoint);
    });
    QObject::connect(&requests, &PanelRequests::closeRequested, [&] { received.push_back("close"); });

    requests.requestShow(FloatingPanelRequest{{12.5, -3}});
    requests.requestClose();

    EXPECT_EQ(received, (std::vector<std::string>{"show", "close"}));
    EXPECT_EQ(points, (std::vector{ScreenPoint{12.5, -3}}));
}

}  // namespace
}  // namespace plumcrest
