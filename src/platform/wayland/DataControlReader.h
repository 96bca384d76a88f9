#pragma once

#include <chrono>
#include <string>

namespace plumcrest::wayland {

// Reads the seat's primary selection through the compositor's data-control protocol (the
// standard ext_data_control_manager_v1, or the wlroots zwlr_data_control_manager_v1 from
// version 2), which needs no focus, on a connection of its own opened for each read, within one
// bounded wait.
class DataControlReader {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{300};

    enum class Outcome {
        text,
        // No client holds the primary selection, or it holds no text.
        nothingSelected,
        // No Wayland compositor, or one without data control for the primary selection.
        unsupported,
        // The compositor or the selection's owner did not answer in time, or sent too much.
        unanswered,
    };
    struct Result {
        Outcome outcome = Outcome::unsupported;
        // UTF-8, as the owner sent it; set only with Outcome::text.
        std::string text;
    };

    explicit DataControlReader(std::chrono::milliseconds timeout = defaultTimeout);

    // Whether this session's compositor offers what readPrimarySelection() needs.
    bool isOffered() const;
    Result readPrimarySelection() const;

private:
    std::chrono::milliseconds m_timeout;
};

}  // namespace plumcrest::wayland
