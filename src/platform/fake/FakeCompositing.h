#pragma once

#include "platform/Compositing.h"

namespace plumcrest {

class FakeCompositing : public Compositing {
public:
    bool blends = true;

    bool blendsWindows() const override { return blends; }
};

}  // namespace plumcrest
