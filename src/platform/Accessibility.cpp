#include "platform/Accessibility.h"

namespace plumcrest::platform {

// Out of line so the vtable lives in one object file.
Accessibility::~Accessibility() = default;

}  // namespace plumcrest::platform
