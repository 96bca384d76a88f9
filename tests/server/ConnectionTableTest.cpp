#include "server/http/ConnectionTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace plumcrest::server::http {
namespace {

// Closes at once on the caller's thread, as the real one does later on its own.
struct FakeConnection final : Connection {
    void closeIfIdle(std::function<void(Connection&)> first) override
    {
        if (idle) {
            close(std::move(first));
        }
    }
    void close(std::function<void(Connection&)> first) override
    {
        first(*this);
        closed = true;
    }

    bool closed = false;
};

class ConnectionTableTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeConnection> open(ConnectionTable& table, bool idle, std::chrono::seconds deadline)
    {
        auto connection = std::make_shared<FakeConnection>();
        connection->idle = idle;
        connection->expireAfter(deadline);
        table.add(connection);
        m_held.push_back(connection);
        return connection;
    }

    std::vector<std::shared_ptr<FakeConnection>> m_held;
};

TEST_F(ConnectionTableTest, AFullTableMakesRoomByClosingTheConnectionIdleLongestAndNeverABusyOne)
{
    ConnectionTable table(3);
    const auto busy = open(table, false, std::chrono::seconds(1));
    const auto idleShort = open(table, true, std::chrono::seconds(9));
    const auto idleLong = open(table, true, std::chrono::seconds(5));
    EXPECT_EQ(table.live(), 3);

    EXPECT_TRUE(table.makeRoom());
    EXPECT_TRUE(idleLong->closed) << "its deadline comes first: it has waited longest";
    EXPECT_FALSE(idleShort->closed);
    EXPECT_FALSE(busy->closed);
    EXPECT_EQ(table.live(), 2);

    open(table, false, std::chrono::seconds(9));
    EXPECT_TRUE(table.makeRoom());
    EXPECT_TRUE(idleShort->closed);
    open(table, false, std::chrono::seconds(9));
    EXPECT_FALSE(table.makeRoom()) << "every connection is answering a request";
    EXPECT_FALSE(busy->closed);
}

TEST_F(ConnectionTableTest, ASlotIsGivenBackOnceHoweverOftenTheConnectionIsReleased)
{
    ConnectionTable table(1);
    const auto connection = open(table, false, std::chrono::seconds(9));
    table.release(*connection);
    table.release(*connection);
    EXPECT_EQ(table.live(), 0);
    EXPECT_TRUE(table.makeRoom());
}

TEST_F(ConnectionTableTest, TheSweepClosesWhatIsPastItsDeadlineOnly)
{
    ConnectionTable table(4);
    const auto expired = open(table, false, std::chrono::seconds(-1));
    const auto current = open(table, true, std::chrono::seconds(60));
    table.sweep(Connection::Clock::now());
    EXPECT_TRUE(expired->closed);
    EXPECT_FALSE(current->closed);
    EXPECT_EQ(table.live(), 1);
}

TEST_F(ConnectionTableTest, ADrainClosesTheIdleAndIsDoneWhenTheLastSlotIsGivenBack)
{
    ConnectionTable table(4);
    const auto idle = open(table, true, std::chrono::seconds(60));
    const auto busy = open(table, false, std::chrono::seconds(60));
    int done = 0;
    table.drain([&] { ++done; });
    EXPECT_TRUE(table.draining());
    EXPECT_TRUE(idle->closed);
    EXPECT_FALSE(busy->closed);
    // A drain closes idle connections without their slot: the session gives it back as it ends.
    table.release(*idle);
    EXPECT_EQ(done, 0) << "a request is still being answered";
    table.release(*busy);
    EXPECT_EQ(done, 1);

    ConnectionTable empty(4);
    int emptyDone = 0;
    empty.drain([&] { ++emptyDone; });
    EXPECT_EQ(emptyDone, 1) << "nothing to wait for";
}

}  // namespace
}  // namespace plumcrest::server::http
