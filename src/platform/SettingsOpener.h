#pragma once

namespace plumcrest {

// The desktop's settings at the page a need of Plumcrest is managed on.
class SettingsOpener {
public:
    enum class Page {
        // Whether Plumcrest may add events to the user's calendar.
        calendarAccess,
        // Where the user binds keys to commands.
        keyboardShortcuts,
    };

    virtual ~SettingsOpener() = default;

    // Whether the page opened.
    virtual bool open(Page page) = 0;
};

}  // namespace plumcrest
