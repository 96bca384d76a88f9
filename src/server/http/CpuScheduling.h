#pragma once

namespace plumcrest::server::http {

// Where the process may run on one CPU alone, all of its threads share it, and a request thread
// and the store thread hand every request to each other: the thread woken by a hand-off would
// preempt the one that woke it at once, two context switches a request. Scheduled as batch
// threads (SCHED_BATCH), the woken one runs once the waker blocks, and a whole group of hand-offs
// costs one switch. Called before any thread starts, so that every thread inherits it; with more
// CPUs nothing changes, as a batch thread would then wait behind other programs' work. Tells
// whether the policy changed.
bool scheduleAsBatchOnOneCpu();

}  // namespace plumcrest::server::http
