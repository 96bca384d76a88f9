#pragma once

#include "backend/HttpSession.h"

#include <deque>
#include <string>
#include <variant>
#include <vector>

namespace plumcrest::testing {

// Records every request and answers from a queue of canned answers, each an HTTP response or a
// transport failure text.
class FakeHttpSession : public HttpSession {
public:
    struct TransportFailure {
        std::string description;
    };
    using Answer = std::variant<HttpResponse, TransportFailure>;

    void enqueue(Answer answer) { m_answers.push_back(std::move(answer)); }
    void enqueue(int status, QByteArray body) { m_answers.push_back(HttpResponse{true, status, std::move(body)}); }

    const std::vector<HttpRequest>& requests() const { return m_requests; }

    QCoro::Task<HttpResponse> send(HttpRequest request) override;

private:
    std::vector<HttpRequest> m_requests;
    std::deque<Answer> m_answers;
};

}  // namespace plumcrest::testing
