#include "platform/KeyEvents.h"

namespace plumcrest::platform {

// Out of line so the vtables live in one object file.
EventSource::~EventSource() = default;
KeyEvents::~KeyEvents() = default;

}  // namespace plumcrest::platform
