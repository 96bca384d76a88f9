#include "platform/linux/RuntimeFolder.h"

#include "model/PlatformFailure.h"
#include "platform/linux/XdgDirectories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plumcrest {

namespace {

constexpr mode_t kPrivate = 0700;

bool fits(const std::filesystem::path& folder, std::size_t longestEntry)
{
    return folder.native().size() + 1 + longestEntry <= RuntimeFolder::kMaxSocketPath;
}

bool isPrivateFolderOfOurs(const std::filesystem::path& folder)
{
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 0777) == kPrivate;
}

// The host name as a file name: the characters a host name may hold, others replaced.
std::string hostLabel()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "localhost";
    }
    std::string label(name);
    for (char& c : label) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
                          || c == '.' || c == '_';
        c = allowed ? c : '_';
    }
    return label;
}

// A stable short stand-in for a host name too long for a socket's path (FNV-1a, 64 bits).
std::string shortLabel(const std::string& label)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : label) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

[[noreturn]] void fail(const QString& why)
{
    throw PlatformFailure(RuntimeFolder::tr("Plumcrest has no private folder for its single-instance socket (%1). "
                                            "Set XDG_RUNTIME_DIR to a folder of yours with mode 0700.")
                              .arg(why)
                              .toStdString());
}

QString systemError(const std::filesystem::path& folder)
{
    return QStringLiteral("%1: %2").arg(QString::fromStdString(folder.string()), QString::fromLocal8Bit(std::strerror(errno)));
}

// A folder of ours is made private; one of another user, or a link, is refused.
void makePrivate(const std::filesystem::path& folder)
{
    if (!XdgDirectories::createFolder(folder)) {
        fail(systemError(folder));
    }
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        fail(RuntimeFolder::tr("%1 is not a folder of yours").arg(QString::fromStdString(folder.string())));
    }
    if ((status.st_mode & 0777) != kPrivate && ::chmod(folder.c_str(), kPrivate) != 0) {
        fail(systemError(folder));
    }
}

}  // namespace

RuntimeFolder::Choice RuntimeFolder::choose(std::size_t longestEntry)
{
    const char* variable = std::getenv("XDG_RUNTIME_DIR");
    if (const auto runtime = XdgDirectories::runtimeDir();
        runtime && isPrivateFolderOfOurs(*runtime) && fits(*runtime, longestEntry)) {
        return {*runtime, {}};
    }
    const auto folder = privateFallback(longestEntry);
    const QString where = QString::fromStdString(folder.string());
    if (!variable || !*variable) {
        return {folder, tr("XDG_RUNTIME_DIR is not set; Plumcrest uses the private folder %1 instead.").arg(where)};
    }
    return {folder, tr("XDG_RUNTIME_DIR (%1) is not an absolute path to a folder of yours with mode 0700 and room for "
                       "a socket; Plumcrest uses the private folder %2 instead.")
                        .arg(QString::fromLocal8Bit(variable), where)};
}

std::filesystem::path RuntimeFolder::privateFallback(std::size_t longestEntry)
{
    const auto base = XdgDirectories::cacheHome() / "plumcrest";
    const std::string host = hostLabel();
    auto folder = base / ("runtime-" + host);
    if (!fits(folder, longestEntry)) {
        folder = base / ("runtime-" + shortLabel(host));
    }
    if (!fits(folder, longestEntry)) {
        fail(tr("%1 is too long a path for a socket").arg(QString::fromStdString(folder.string())));
    }
    makePrivate(base);
    makePrivate(folder);
    return folder;
}

}  // namespace plumcrest
