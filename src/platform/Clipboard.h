#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plumcrest {

// Every format the clipboard held at one moment: MIME type and raw bytes, in the owner's order.
struct ClipboardSnapshot {
    std::vector<std::pair<std::string, std::string>> formats;
    friend bool operator==(const ClipboardSnapshot&, const ClipboardSnapshot&) = default;
};

// The desktop's clipboard (the one Ctrl+C and Ctrl+V use).
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // The plain text (UTF-8), or nothing when the clipboard holds no plain text.
    virtual std::optional<std::string> text() = 0;
    // Grows by at least one at every change of the clipboard's contents.
    virtual std::int64_t changeCount() = 0;
    virtual ClipboardSnapshot snapshot() = 0;
    // Replaces the contents by the snapshot's formats; an empty snapshot leaves the clipboard empty.
    virtual void restore(const ClipboardSnapshot& snapshot) = 0;
};

}  // namespace plumcrest
