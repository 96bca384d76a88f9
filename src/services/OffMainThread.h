#pragma once

#include <QFuture>
#include <QPromise>

#include <QCoroFuture>
#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace plumcrest {

// Runs `work` on a thread of its own and resumes the awaiting coroutine on its own thread with
// the result, or rethrows there what `work` threw. For blocking calls into the desktop (the
// calendar service) that must not hold up the panel; `work` must own what it uses.
template <typename T>
QCoro::Task<T> offMainThread(std::function<T()> work)
{
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr failure;
    };
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> done = promise->future();
    promise->start();
    std::thread([promise, work = std::move(work)] {
        Outcome outcome;
        try {
            outcome.value = work();
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        promise->addResult(std::move(outcome));
        promise->finish();
    }).detach();
    Outcome outcome = co_await done;
    if (outcome.failure) {
        std::rethrow_exception(outcome.failure);
    }
    co_return std::move(*outcome.value);
}

}  // namespace plumcrest
