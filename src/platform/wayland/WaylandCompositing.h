#pragma once

#include "platform/Compositing.h"

namespace plumcrest::wayland {

// A Wayland compositor always blends windows with what lies below them.
class WaylandCompositing : public Compositing {
public:
    bool blendsWindows() const override { return true; }
};

}  // namespace plumcrest::wayland
