#include "support/FakeHttpSession.h"

#include "model/PlatformFailure.h"

#include <stdexcept>

namespace plumcrest::testing {

QCoro::Task<HttpResponse> FakeHttpSession::send(HttpRequest request)
{
    m_requests.push_back(std::move(request));
    if (m_answers.empty()) {
        throw std::logic_error("FakeHttpSession: no answer queued for " + m_requests.back().url.toString().toStdString());
    }
    Answer answer = std::move(m_answers.front());
    m_answers.pop_front();
    if (const auto* failure = std::get_if<TransportFailure>(&answer)) {
        throw PlatformFailure(failure->description);
    }
    co_return std::get<HttpResponse>(std::move(answer));
}

}  // namespace plumcrest::testing
