#pragma once

#include <string>
#include <variant>

namespace plumcrest {

// The text the user has highlighted in the active application, read without touching the
// clipboard.
class SelectionSource {
public:
    // Why there is no text.
    enum class Missing {
        nothingSelected,
        // The highlight belongs to an application the user has since left.
        stale,
        // The application holding the highlight did not hand it over in time.
        noAnswer,
        // This session offers no way to read it.
        unsupported,
    };

    // The highlighted text (UTF-8), exactly as the application gives it, or why there is none.
    using Reading = std::variant<std::string, Missing>;

    // Whose highlighted text this session lets Plumcrest read.
    enum class Reach {
        everyApplication,
        // The X11 applications only: an X server that a Wayland compositor runs (XWayland).
        x11ApplicationsOnly,
        // Only once the panel has opened and has the focus (Wayland without data control).
        whenPanelOpens,
        none,
    };

    virtual ~SelectionSource() = default;

    virtual Reading highlightedText() = 0;
    // Whether this session lets Plumcrest read highlighted text at all.
    virtual bool isAvailable() = 0;
    virtual Reach reach() = 0;
};

}  // namespace plumcrest
