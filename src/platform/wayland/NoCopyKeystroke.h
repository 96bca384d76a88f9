#pragma once

#include "platform/CopyKeystroke.h"

namespace plumcrest::wayland {

// Wayland gives clients no way to type into another application's window.
class NoCopyKeystroke : public CopyKeystroke {
public:
    Result send() override { return Result::unavailable; }
};

}  // namespace plumcrest::wayland
