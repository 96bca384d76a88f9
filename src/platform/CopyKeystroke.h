#pragma once

namespace plumcrest {

// The desktop's copy keystroke, sent to the active application as if the user typed it.
class CopyKeystroke {
public:
    enum class Result {
        sent,
        // Not for this application (a terminal, where the keystroke would interrupt a program),
        // or the keyboard has no key for it.
        notSentHere,
        // This session cannot send keystrokes at all.
        unavailable,
    };

    virtual ~CopyKeystroke() = default;

    // Lets go of the keys the user still holds from the shortcut first, so the application sees
    // the copy keystroke alone.
    virtual Result send() = 0;
};

}  // namespace plumcrest
