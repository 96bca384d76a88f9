#include "platform/HotKeys.h"

namespace plumcrest::platform {

// Out of line so the vtable lives in one object file.
HotKeys::~HotKeys() = default;

}  // namespace plumcrest::platform
