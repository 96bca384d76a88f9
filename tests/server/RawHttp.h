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
// Receiving has a hang guard; a closed connection reads as status 0.
class RawConnection {
public:
    explicit RawConnection(int port);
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
