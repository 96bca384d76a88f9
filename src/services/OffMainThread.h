#pragma once

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroTask>

#include <exception>
#include <functional>
#include <optional>

namespace plumcrest {

// Runs `work` on Qt's thread pool and resumes the awaiting coroutine on its own thread with the
// result, or rethrows there what `work` threw. For blocking calls into the desktop (the calendar
// service) that must not hold up the panel; `work` must own what it uses. The pool is waited
// for when the application ends, so no work outlives it.
template <typename T>
QCoro::Task<T> offMainThread(std::function<T()> work)
{
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr failure;
    };
    QFuture<Outcome> done = QtConcurrent::run([work = std::move(work)] {
        Outcome outcome;
        try {
            outcome.value = work();
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        return outcome;
    });
    Outcome outcome = co_await done;
    if (outcome.failure) {
        std::rethrow_exception(outcome.failure);
    }
    co_return std::move(*outcome.value);
}

}  // namespace plumcrest
