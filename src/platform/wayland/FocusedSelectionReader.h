#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace plumcrest::wayland {

// Reads the primary selection the way every Wayland client may: as the client with the keyboard
// focus, through Qt's selection clipboard. The compositor hands it over once one of the app's
// windows (the panel, which opens first) has the focus, so the read waits for that, boundedly.
class FocusedSelectionReader {
public:
    static constexpr std::chrono::milliseconds defaultFocusWait{1000};

    explicit FocusedSelectionReader(std::chrono::milliseconds focusWait = defaultFocusWait);

    // The selection's text; empty when nothing is selected; nothing when no window of the app
    // got the focus in time. Needs the QGuiApplication.
    std::optional<std::string> read() const;

private:
    std::chrono::milliseconds m_focusWait;
};

}  // namespace plumcrest::wayland
