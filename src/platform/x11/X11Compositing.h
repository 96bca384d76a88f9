#pragma once

#include "platform/Compositing.h"

namespace plumcrest::x11 {

// A compositing manager owns the _NET_WM_CM_S<screen> selection while it runs.
class X11Compositing : public Compositing {
public:
    bool blendsWindows() const override;
};

}  // namespace plumcrest::x11
