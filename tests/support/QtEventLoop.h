#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

namespace plumcrest::test {

// One QCoreApplication for the whole test executable, made on first use.
inline void ensureCoreApplication()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "plumcrest-tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

namespace detail {

template <typename T>
QCoro::Task<void> settle(QCoro::Task<T> task, std::optional<T>* value, std::exception_ptr* failure, QEventLoop* loop)
{
    try {
        value->emplace(co_await std::move(task));
    } catch (...) {
        *failure = std::current_exception();
    }
    loop->quit();
}

}  // namespace detail

// Runs the event loop until the task ends and hands back its value or rethrows its failure
// (QCoro::waitFor of this version never returns when the task throws). The timeout only stops
// a hung test.
template <typename T>
T runTask(QCoro::Task<T> task, std::chrono::milliseconds hangTimeout = std::chrono::seconds(30))
{
    ensureCoreApplication();
    QObject guard;
    QTimer::singleShot(hangTimeout, &guard, [] { qFatal("a task under test hung"); });
    std::optional<T> value;
    std::exception_ptr failure;
    QEventLoop loop;
    auto settling = detail::settle(std::move(task), &value, &failure, &loop);
    if (!settling.isReady()) {
        loop.exec();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return std::move(*value);
}

}  // namespace plumcrest::test
