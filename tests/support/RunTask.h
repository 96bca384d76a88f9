#pragma once

#include "backend/TaskRunner.h"

namespace plumcrest::testing {

// Tests wait at most this long, so that a hang fails the test instead of stalling the run.
template <class T>
T runTask(QCoro::Task<T> task)
{
    return plumcrest::runBlocking(std::move(task), 30000);
}

}  // namespace plumcrest::testing
