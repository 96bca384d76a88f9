#include "platform/fake/FakeCalendarStore.h"

#include "model/PlatformFailure.h"

namespace plumcrest {

void FakeCalendarStore::requestWriteOnlyAccessToEvents(AccessCompletion completion)
{
    ++requestCount;
    if (requestError) {
        completion(false, requestError);
        return;
    }
    if (status == notDetermined) {
        ++promptCount;
        status = promptAnswer ? writeOnly : denied;
    }
    completion(status == writeOnly || status == fullAccess, std::nullopt);
}

SavedEvent FakeCalendarStore::save(const CalendarEvent& event)
{
    if (saveError) {
        throw PlatformFailure(*saveError);
    }
    saved.push_back(event);
    return savedTo;
}

}  // namespace plumcrest
