#pragma once

#include <map>
#include <string>

namespace plumcrest::testing {

struct RawResponse {
    int status = 0;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// A bare HTTP/1.1 client over one loopback TCP connection, so tests control every byte sent.
// Sending and receiving have a hang guard; a closed connection reads as status 0.
class RawConnection {
public:
    // A `receiveBuffer` in bytes fixes the socket's receive buffer, so the server's answers
    // stop going out once that much waits unread. `from` is the loopback address it connects
    // from (127.0.0.1 unless given), so a test can be several clients.
    explicit RawConnection(int port, int receiveBuffer = 0, const char* from = nullptr);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void sendBytes(const std::string& bytes);
    // One response; an interim one (1xx) or one to HEAD (`headOnly`) has no body to read.
    RawResponse receive(bool headOnly = false);
    RawResponse exchange(const std::string& bytes)
    {
        sendBytes(bytes);
        return receive();
    }

    // True when the server has closed its side.
    bool closedByServer();

private:
    int m_fd = -1;
    std::string m_pending;
};

std::string postRequest(const std::string& target, const std::string& body,
                        const std::string& contentType = "application/json");

}  // namespace plumcrest::testing
