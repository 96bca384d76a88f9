#pragma once

namespace plumcrest {

// Whether the desktop blends windows with what lies below them. Without that, the see-through
// parts of a window show black.
class Compositing {
public:
    virtual ~Compositing() = default;

    virtual bool blendsWindows() const = 0;
};

}  // namespace plumcrest
