#include "platform/Pasteboard.h"

namespace plumcrest::platform {

// Out of line so the vtable lives in one object file.
Pasteboard::~Pasteboard() = default;

}  // namespace plumcrest::platform
