#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plumcrest {

// Every format the clipboard held at one moment: MIME type and raw bytes, in the owner's order.
struct PasteboardSnapshot {
    std::vector<std::pair<std::string, std::string>> items;
    friend bool operator==(const PasteboardSnapshot&, const PasteboardSnapshot&) = default;
};

// The desktop's general clipboard.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    // The plain text (UTF-8), or nothing when the clipboard holds no plain text.
    virtual std::optional<std::string> string() = 0;
    // Grows by at least one at every change of the clipboard's contents.
    virtual std::int64_t changeCount() = 0;
    virtual void clearContents() = 0;
    virtual bool setString(const std::string& text) = 0;
    virtual PasteboardSnapshot snapshot() = 0;
    // Replaces the contents by the snapshot's formats; an empty snapshot leaves the clipboard empty.
    virtual void restore(const PasteboardSnapshot& snapshot) = 0;
};

}  // namespace plumcrest
