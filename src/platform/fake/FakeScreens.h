#pragma once

#include "platform/Screens.h"

namespace plumcrest {

// Screens and a pointer that a test sets.
class FakeScreens : public Screens {
public:
    std::vector<ScreenInfo> attached{{{0, 0, 1440, 900}, {0, 25, 1440, 875}}};
    std::optional<std::size_t> mainIndex = 0;
    ScreenPoint mouse{100, 200};

    std::vector<ScreenInfo> screens() const override { return attached; }
    std::optional<ScreenInfo> mainScreen() const override
    {
        if (!mainIndex || *mainIndex >= attached.size()) {
            return std::nullopt;
        }
        return attached[*mainIndex];
    }
    ScreenPoint mouseLocation() const override { return mouse; }
};

}  // namespace plumcrest
