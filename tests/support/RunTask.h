#pragma once

#include <QEventLoop>
#include <QTimer>

#include <QCoroTask>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace plumcrest::testing {

namespace detail {

struct Nothing {};

template <class T>
QCoro::Task<> drive(QCoro::Task<T> task, std::optional<std::conditional_t<std::is_void_v<T>, Nothing, T>>* result,
                    std::exception_ptr* error, QEventLoop* loop, bool* done)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            result->emplace();
        } else {
            result->emplace(co_await std::move(task));
        }
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

}  // namespace detail

// Runs a coroutine to its end on a nested event loop and returns its value or rethrows its
// failure. The guard only turns a hang into a failure; it asserts nothing about speed.
template <class T>
T runTask(QCoro::Task<T> task, int hangGuardMs = 30000)
{
    QEventLoop loop;
    std::optional<std::conditional_t<std::is_void_v<T>, detail::Nothing, T>> result;
    std::exception_ptr error;
    bool done = false;
    auto driver = detail::drive(std::move(task), &result, &error, &loop, &done);
    if (!done) {
        QTimer::singleShot(hangGuardMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done) {
        throw std::runtime_error("the task did not finish");
    }
    if (error) {
        std::rethrow_exception(error);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*result);
    }
}

}  // namespace plumcrest::testing
