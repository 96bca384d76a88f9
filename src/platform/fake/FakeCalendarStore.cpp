#include "platform/fake/FakeCalendarStore.h"

#include "model/PlatformFailure.h"

namespace plumcrest {

void FakeCalendarStore::requestAccess(AccessCompletion completion)
{
    ++requestCount;
    if (requestError) {
        completion(false, requestError);
        return;
    }
    if (status == CalendarAccess::notAsked) {
        ++promptCount;
        status = promptAnswer ? CalendarAccess::allowed : CalendarAccess::denied;
    }
    completion(status == CalendarAccess::allowed, std::nullopt);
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
