#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <filesystem>

namespace plumcrest {

// A folder for the app's sockets and locks that only this user can enter, on this machine:
// whoever can create a file there can pose as the running app or keep it from starting.
class RuntimeFolder {
    Q_DECLARE_TR_FUNCTIONS(RuntimeFolder)

public:
    // A socket's path holds at most this many bytes (sun_path, with its terminating NUL).
    static constexpr std::size_t kMaxSocketPath = 107;

    struct Choice {
        std::filesystem::path folder;
        // Why $XDG_RUNTIME_DIR was passed over, as one line for standard error; empty when it was used.
        QString notice;
    };

    // $XDG_RUNTIME_DIR when it is absolute and a folder of this user with mode 0700; otherwise a
    // private folder of our own under the cache folder, named with the host name since a home on a
    // network file system is shared between machines. Paths of up to `longestEntry` bytes below the
    // folder fit a socket. Throws PlatformFailure when no such folder can be had.
    static Choice choose(std::size_t longestEntry);

private:
    static std::filesystem::path privateFallback(std::size_t longestEntry);
};

}  // namespace plumcrest
