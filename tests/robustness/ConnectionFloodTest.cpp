#include "robustness/Requests.h"

#include "server/BackendService.h"
#include "server/ServerProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace plumcrest::testing {
namespace {

// Another client on the same machine: a loopback address of its own.
constexpr const char* kOtherAddress = "127.0.0.2";
constexpr int kHealthChecks = 30;

// Connections from 127.0.0.1 that each send a request head one line at a time and never finish
// it, reconnecting whenever the server closes one. All are open when the constructor returns.
class Slowloris {
public:
    Slowloris(int port, int connections)
        : m_port(port)
    {
        for (int i = 0; i < connections; ++i) {
            m_connections.push_back(connect());
        }
        m_trickle = std::jthread([this](std::stop_token stop) { trickle(stop); });
    }

private:
    static constexpr int kMaxRounds = 3000;  // ends an attack its test forgot to stop

    std::unique_ptr<RawConnection> connect() const
    {
        auto connection = std::make_unique<RawConnection>(m_port);
        connection->sendBytes("GET /healthz HTTP/1.1\r\nHost: x\r\n");
        return connection;
    }

    void trickle(const std::stop_token& stop)
    {
        for (int round = 0; round < kMaxRounds && !stop.stop_requested(); ++round) {
            for (auto& connection : m_connections) {
                try {
                    if (!connection) {
                        connection = connect();
                    }
                    connection->sendBytes("X-Slow: a\r\n");
                } catch (const std::runtime_error&) {
                    connection.reset();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    int m_port;
    std::vector<std::unique_ptr<RawConnection>> m_connections;
    std::jthread m_trickle;
};

RawResponse healthFrom(int port, const char* address)
{
    RawConnection connection(port, 0, address);
    return connection.exchange("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
}

TEST(ConnectionFlood, TwoHundredSlowClientsOnOneAddressLeaveAnotherAddressAnswered)
{
    const struct {
        const char* what;
        std::string perAddress;
        int sameAddressStatus;  // of one more connection from the attacking address
    } cases[] = {
        {"64 connections per address", "64", 503},
        // The table alone: each newcomer takes the place of the slowest reader.
        {"no cap per address", "0", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // A timeout far beyond the test, so no slow connection ends by it: only eviction makes room.
        ServerProcess server(serverArguments(sqliteStore(dir), {"--max-connections", "100", "--timeout", "60",
                                                                "--max-connections-per-address", c.perAddress}));
        Slowloris attack(server.port(), 200);
        for (int i = 0; i < kHealthChecks; ++i) {
            const auto response = healthFrom(server.port(), kOtherAddress);
            ASSERT_EQ(response.status, 200) << "health check " << i;
            EXPECT_EQ(response.body, "ok");
        }
        // A health check that found the table full evicted one of the attack's connections; the
        // attack takes that place back on its next round, so the probe may need to wait for it.
        RawResponse same = healthFrom(server.port(), "127.0.0.1");
        for (int attempt = 0; attempt < 20 && same.status != c.sameAddressStatus; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            same = healthFrom(server.port(), "127.0.0.1");
        }
        EXPECT_EQ(same.status, c.sameAddressStatus);
        if (c.sameAddressStatus == 503) {
            EXPECT_EQ(same.headers.at("retry-after"), "60");
            EXPECT_EQ(same.body, server::answers::kStoreUnavailable);
        }
    }
}

TEST(ConnectionFlood, TheCapPerAddressCountsTheClientBehindATrustedProxy)
{
    TempDir dir;
    ServerProcess server(serverArguments(sqliteStore(dir), {"--max-connections-per-address", "2", "--trusted-proxy",
                                                            "127.0.0.1", "--timeout", "60"}));
    const auto forwardedHealth = [](const std::string& client) {
        return "GET /healthz HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: " + client + "\r\n\r\n";
    };
    // The proxy holds many connections; its clients count, each by its own address.
    std::vector<std::unique_ptr<RawConnection>> held;
    for (const auto* client : {"198.51.100.7", "198.51.100.7", "2001:db8:1:2::1", "2001:db8:1:2::2"}) {
        held.push_back(std::make_unique<RawConnection>(server.port()));
        EXPECT_EQ(held.back()->exchange(forwardedHealth(client)).status, 200) << client;
    }
    RawConnection third(server.port());
    EXPECT_EQ(third.exchange(forwardedHealth("198.51.100.7")).status, 503);
    RawConnection sameNetwork(server.port());
    EXPECT_EQ(sameNetwork.exchange(forwardedHealth("2001:db8:1:2::3")).status, 503) << "an IPv6 client by its /64";
    RawConnection otherNetwork(server.port());
    EXPECT_EQ(otherNetwork.exchange(forwardedHealth("2001:db8:1:3::1")).status, 200);

    held.front().reset();
    // Its place is free once the server has seen it close; the answer to a later connection
    // from the same proxy comes after that.
    int status = 0;
    for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
        RawConnection again(server.port());
        status = again.exchange(forwardedHealth("198.51.100.7")).status;
    }
    EXPECT_EQ(status, 200) << "the client's place came back";
}

}  // namespace
}  // namespace plumcrest::testing
