#include "server/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace plumcrest::testing {

RawConnection::RawConnection(int port, int receiveBuffer, const char* from)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) {
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, from, &local.sin_addr) != 1 ||
            ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            ::close(m_fd);
            throw std::runtime_error(std::string("cannot connect from ") + from);
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_fd);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    const timeval guard{30, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
}

RawConnection::~RawConnection()
{
    ::close(m_fd);
}

void RawConnection::sendBytes(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            throw std::runtime_error("send failed");
        }
        sent += static_cast<std::size_t>(n);
    }
}

RawResponse RawConnection::receive(bool headOnly)
{
    const auto fill = [this] {
        char buffer[65536];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        m_pending.append(buffer, static_cast<std::size_t>(n));
        return true;
    };
    std::size_t headerEnd;
    while ((headerEnd = m_pending.find("\r\n\r\n")) == std::string::npos) {
        if (!fill()) {
            return {};
        }
    }
    RawResponse response;
    const std::string head = m_pending.substr(0, headerEnd);
    m_pending.erase(0, headerEnd + 4);
    response.status = std::stoi(head.substr(head.find(' ') + 1, 3));
    std::size_t lineStart = head.find("\r\n");
    while (lineStart != std::string::npos) {
        lineStart += 2;
        const auto lineEnd = head.find("\r\n", lineStart);
        const std::string line = head.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
        const auto colon = line.find(':');
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        response.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        lineStart = lineEnd;
    }
    if (headOnly || response.status < 200) {
        return response;
    }
    const auto contentLength = response.headers.find("content-length");
    const std::size_t length = contentLength == response.headers.end() ? 0 : std::stoul(contentLength->second);
    while (m_pending.size() < length) {
        if (!fill()) {
            throw std::runtime_error("connection closed inside a body");
        }
    }
    response.body = m_pending.substr(0, length);
    m_pending.erase(0, length);
    return response;
}

bool RawConnection::closedByServer()
{
    char byte;
    return m_pending.empty() && ::recv(m_fd, &byte, 1, 0) == 0;
}

std::string postRequest(const std::string& target, const std::string& body, const std::string& contentType)
{
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace plumcrest::testing
