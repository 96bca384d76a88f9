#include "server/http/CpuScheduling.h"

#include "server/http/WorkerCount.h"

#include <sched.h>

namespace plumcrest::server::http {

bool scheduleAsBatchOnOneCpu()
{
    if (affinityCpuCount() != 1) {
        return false;
    }
    const sched_param parameters{};
    return sched_setscheduler(0, SCHED_BATCH, &parameters) == 0;
}

}  // namespace plumcrest::server::http
