#pragma once

#include <QCoreApplication>

#include <filesystem>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace plumcrest {

// A file replaced as a whole: under an exclusive lock on "<name>.lock" beside it, the new
// content goes to a temporary file in the same folder, is synced and renamed over the old
// one. Processes updating at once take turns, and a failed update leaves the old file as it
// was. A symbolic link stays a link: the file it points to is the one replaced. A temporary
// file that a killed update left behind is removed by the next update. Only a regular file is
// read or replaced: a FIFO, a device or a socket, also at the end of a link, is refused.
class AtomicFile {
    Q_DECLARE_TR_FUNCTIONS(AtomicFile)

public:
    // A file over `sizeLimit` bytes is refused before it is read.
    explicit AtomicFile(std::filesystem::path path,
                        std::uintmax_t sizeLimit = std::numeric_limits<std::uintmax_t>::max());

    // Calls `change` with the current content (empty when the file does not exist) while
    // holding the lock and stores what it returns. Throws PlatformFailure on any failure of
    // the file system; exceptions from `change` pass through and nothing is written.
    void update(const std::function<std::string(std::string_view current)>& change);

private:
    std::filesystem::path m_path;
    std::uintmax_t m_sizeLimit;
};

}  // namespace plumcrest
