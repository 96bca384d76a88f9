#include "server/http/ConnectionTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace plumcrest::server::http {
namespace {

// Closes on the caller's thread, at once or, when `deferred`, once the test runs what is pending:
// the real one closes later on its own thread.
struct FakeConnection final : Connection {
    void closeUnlessPast(Phase latest, std::function<void(Connection&)> first) override
    {
        onItsThread([this, latest, first = std::move(first)] {
            if (phase <= latest) {
                first(*this);
                closed = true;
            }
        });
    }
    void close(std::function<void(Connection&)> first) override
    {
        onItsThread([this, first = std::move(first)] {
            first(*this);
            closed = true;
        });
    }
    // What its thread would have run by now.
    void runPending()
    {
        deferred = false;
        for (const auto& step : pending) {
            step();
        }
        pending.clear();
    }
    void onItsThread(std::function<void()> step)
    {
        if (deferred) {
            pending.push_back(std::move(step));
        } else {
            step();
        }
    }

    bool closed = false;
    bool deferred = false;
    std::vector<std::function<void()>> pending;
};

class ConnectionTableTest : public ::testing::Test {
protected:
    using Phase = Connection::Phase;

    std::shared_ptr<FakeConnection> open(ConnectionTable& table, Phase phase, std::chrono::seconds deadline)
    {
        auto connection = std::make_shared<FakeConnection>();
        connection->enter(phase);
        connection->expireAfter(deadline);
        table.add(connection);
        m_held.push_back(connection);
        return connection;
    }

    std::vector<std::shared_ptr<FakeConnection>> m_held;
};

TEST_F(ConnectionTableTest, AFullTableEvictsTheSlowestReaderThenTheLongestWaitingAndNeverOneBeingAnswered)
{
    ConnectionTable table(5, 0);
    const auto answering = open(table, Phase::Answering, std::chrono::seconds(1));
    const auto waitingLong = open(table, Phase::Waiting, std::chrono::seconds(2));
    const auto waitingShort = open(table, Phase::Waiting, std::chrono::seconds(9));
    const auto readingShort = open(table, Phase::Reading, std::chrono::seconds(8));
    const auto readingLong = open(table, Phase::Reading, std::chrono::seconds(4));
    EXPECT_EQ(table.live(), 5);

    // Each round makes room once, for a newcomer that is answered, and checks who went.
    const std::vector<std::shared_ptr<FakeConnection>> order = {readingLong, readingShort, waitingLong, waitingShort};
    for (std::size_t round = 0; round < order.size(); ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(table.makeRoom());
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(order[i]->closed, i <= round) << "connection " << i;
        }
        EXPECT_EQ(table.live(), 4);
        open(table, Phase::Answering, std::chrono::seconds(9));
    }
    EXPECT_FALSE(table.makeRoom()) << "every connection is answering a request";
    EXPECT_FALSE(answering->closed);
}

TEST_F(ConnectionTableTest, AConnectionThatMovedOnToItsAnswerIsNotClosedAndIsChosenAgainLater)
{
    ConnectionTable table(1, 0);
    const auto connection = open(table, Phase::Reading, std::chrono::seconds(5));
    connection->deferred = true;
    EXPECT_TRUE(table.makeRoom());
    EXPECT_FALSE(table.makeRoom()) << "chosen once already";
    // Its request became whole before the close reached its thread.
    connection->phase = Phase::Answering;
    connection->runPending();
    EXPECT_FALSE(connection->closed);
    connection->enter(Phase::Waiting);
    EXPECT_TRUE(table.makeRoom());
    EXPECT_TRUE(connection->closed);

    // Chosen while reading (a handshake, say), it went on to wait for a request: it loses no
    // answer, so it goes all the same.
    ConnectionTable other(1, 0);
    const auto fresh = open(other, Phase::Reading, std::chrono::seconds(5));
    fresh->deferred = true;
    EXPECT_TRUE(other.makeRoom());
    fresh->enter(Phase::Waiting);
    fresh->runPending();
    EXPECT_TRUE(fresh->closed);
    EXPECT_EQ(other.live(), 0);
}

TEST_F(ConnectionTableTest, EachAddressHoldsAtMostItsCapUntilOneOfItsConnectionsIsReleased)
{
    ConnectionTable table(100, 2);
    const auto first = open(table, Phase::Reading, std::chrono::seconds(9));
    const auto second = open(table, Phase::Reading, std::chrono::seconds(9));
    const auto third = open(table, Phase::Reading, std::chrono::seconds(9));
    const auto other = open(table, Phase::Reading, std::chrono::seconds(9));
    EXPECT_TRUE(table.countAgainst(*first, "192.0.2.1"));
    EXPECT_TRUE(table.countAgainst(*second, "192.0.2.1"));
    EXPECT_FALSE(table.countAgainst(*third, "192.0.2.1"));
    EXPECT_TRUE(table.countAgainst(*other, "2001:db8::/64"));
    EXPECT_TRUE(table.countAgainst(*first, "192.0.2.1")) << "counted already";

    table.release(*first);
    EXPECT_TRUE(table.countAgainst(*third, "192.0.2.1"));
    // A connection behind a proxy moves to the client its next request names.
    EXPECT_TRUE(table.countAgainst(*second, "2001:db8::/64"));
    EXPECT_FALSE(table.countAgainst(*open(table, Phase::Reading, std::chrono::seconds(9)), "2001:db8::/64"));
    EXPECT_TRUE(table.countAgainst(*open(table, Phase::Reading, std::chrono::seconds(9)), "192.0.2.1"));

    ConnectionTable uncapped(100, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(uncapped.countAgainst(*open(uncapped, Phase::Reading, std::chrono::seconds(9)), "192.0.2.1"));
    }
}

TEST_F(ConnectionTableTest, ASlotIsGivenBackOnceHoweverOftenTheConnectionIsReleased)
{
    ConnectionTable table(1, 0);
    const auto connection = open(table, Phase::Answering, std::chrono::seconds(9));
    table.release(*connection);
    table.release(*connection);
    EXPECT_EQ(table.live(), 0);
    EXPECT_TRUE(table.makeRoom());
}

TEST_F(ConnectionTableTest, TheSweepClosesWhatIsPastItsDeadlineOnly)
{
    ConnectionTable table(4, 0);
    const auto expired = open(table, Phase::Answering, std::chrono::seconds(-1));
    const auto current = open(table, Phase::Waiting, std::chrono::seconds(60));
    table.sweep(Connection::Clock::now());
    EXPECT_TRUE(expired->closed);
    EXPECT_FALSE(current->closed);
    EXPECT_EQ(table.live(), 1);
}

TEST_F(ConnectionTableTest, ADrainClosesTheWaitingAndIsDoneWhenTheLastSlotIsGivenBack)
{
    ConnectionTable table(4, 0);
    const auto waiting = open(table, Phase::Waiting, std::chrono::seconds(60));
    const auto busy = open(table, Phase::Answering, std::chrono::seconds(60));
    int done = 0;
    table.drain([&] { ++done; });
    EXPECT_TRUE(table.draining());
    EXPECT_TRUE(waiting->closed);
    EXPECT_FALSE(busy->closed);
    // A drain closes waiting connections without their slot: the session gives it back as it ends.
    table.release(*waiting);
    EXPECT_EQ(done, 0) << "a request is still being answered";
    table.release(*busy);
    EXPECT_EQ(done, 1);

    ConnectionTable empty(4, 0);
    int emptyDone = 0;
    empty.drain([&] { ++emptyDone; });
    EXPECT_EQ(emptyDone, 1) << "nothing to wait for";
}

}  // namespace
}  // namespace plumcrest::server::http
