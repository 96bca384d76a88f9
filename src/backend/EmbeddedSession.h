#pragma once

#include "backend/HttpSession.h"
#include "server/BackendService.h"

#include <QThreadPool>

#include <filesystem>
#include <memory>
#include <mutex>

namespace plumcrest {

// The backend inside the app: BackendService with its SQLite store and key-signing secret in a
// data folder, run on a worker thread. Answers exactly as plumcrest-server would (status rules,
// one-line texts), so APIClient cannot tell the two apart. The store opens on the first request;
// a folder that cannot be used is answered with 500 and a text naming it, and retried next time.
class EmbeddedSession : public HttpSession {
public:
    // The longest text the service takes (16,384 characters) fits even when every character is
    // sent as a six-byte JSON escape.
    static constexpr std::size_t maxBody = 128 * 1024;

    // The longest text, in characters (code points), that it converts.
    static std::size_t maxTextCharacters() { return server::ServiceOptions{}.maxTextCharacters; }

    EmbeddedSession(std::filesystem::path dataDirectory, server::Extractor extractor);
    ~EmbeddedSession() override;

    EmbeddedSession(const EmbeddedSession&) = delete;
    EmbeddedSession& operator=(const EmbeddedSession&) = delete;

    QCoro::Task<HttpResponse> send(HttpRequest request) override;

private:
    server::ServiceResponse exchange(const HttpRequest& request);
    std::shared_ptr<server::BackendService> service();

    std::filesystem::path m_dataDirectory;
    server::Extractor m_extractor;
    std::mutex m_mutex;
    std::shared_ptr<server::BackendService> m_service;
    QThreadPool m_pool;
};

}  // namespace plumcrest
