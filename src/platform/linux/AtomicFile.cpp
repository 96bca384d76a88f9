#include "platform/linux/AtomicFile.h"

#include "model/PlatformFailure.h"

#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace plumcrest {

namespace {

QString text(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// `what` names the file as %1 and the system's reason as %2. Translated here, after errno was read.
[[noreturn]] void fail(const char* what, const std::filesystem::path& path, int error)
{
    const QString reason = QString::fromUtf8(std::strerror(error));
    throw PlatformFailure(AtomicFile::tr(what).arg(text(path), reason).toStdString());
}

constexpr std::uintmax_t kMebibyte = 1024 * 1024;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

private:
    int m_fd;
};

[[noreturn]] void refuseNotRegular(const std::filesystem::path& path)
{
    throw PlatformFailure(
        AtomicFile::tr("%1 is not a regular file; it was left unchanged.").arg(text(path)).toStdString());
}

[[noreturn]] void refuseTooLarge(const std::filesystem::path& path, std::uintmax_t sizeLimit)
{
    throw PlatformFailure(AtomicFile::tr("%1 is larger than %2 MiB; it was left unchanged.")
                              .arg(text(path))
                              .arg(static_cast<qulonglong>(sizeLimit / kMebibyte))
                              .toStdString());
}

// A FIFO would block a plain open, and a device or socket is not content to replace.
void requireRegularOrMissing(const std::filesystem::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return;
        }
        fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot read %1: %2"), path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        refuseNotRegular(path);
    }
}

std::string readAll(const std::filesystem::path& path, std::uintmax_t sizeLimit)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return {};
        }
        fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot read %1: %2"), path, errno);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot read %1: %2"), path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        refuseNotRegular(path);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > sizeLimit) {
        refuseTooLarge(path, sizeLimit);
    }
    // Read in place, in one piece when the size holds; a file that grows meanwhile goes on in
    // further pieces.
    constexpr std::size_t kPiece = 65536;
    std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (content.size() > sizeLimit) {
                refuseTooLarge(path, sizeLimit);
            }
            content.resize(content.size() + kPiece);
        }
        const ssize_t count = ::read(file.get(), content.data() + filled, content.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot read %1: %2"), path, errno);
        }
        if (count == 0) {
            content.resize(filled);
            return content;
        }
        filled += static_cast<std::size_t>(count);
    }
}

void writeAll(int fd, std::string_view content, const std::filesystem::path& path)
{
    while (!content.empty()) {
        const ssize_t count = ::write(fd, content.data(), content.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot write %1: %2"), path, errno);
        }
        content.remove_prefix(static_cast<std::size_t>(count));
    }
}

constexpr int kMaxSymlinkHops = 40;
constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6;  // the XXXXXX of mkostemp

// The file a symbolic link finally names, so the link stays and its target is replaced.
std::filesystem::path followLinks(std::filesystem::path path)
{
    for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) {
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            throw PlatformFailure(AtomicFile::tr("Cannot read the link %1: %2")
                                      .arg(text(path), QString::fromStdString(error.message()))
                                      .toStdString());
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    throw PlatformFailure(AtomicFile::tr("Too many levels of links at %1").arg(text(path)).toStdString());
}

// ".calendar.ics.tmp-" for calendar.ics: hidden, and unlike any name a user would give a file.
std::string temporaryPrefix(const std::filesystem::path& path)
{
    return "." + path.filename().string() + std::string(kTemporaryInfix);
}

// Under the lock no other save is writing, so a temporary file there was left by a save that
// was killed.
void removeLeftoverTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = temporaryPrefix(path);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kTemporaryRandomLength && name.compare(0, prefix.size(), prefix) == 0
            && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path path, std::uintmax_t sizeLimit)
    : m_path(std::move(path))
    , m_sizeLimit(sizeLimit)
{
}

void AtomicFile::update(const std::function<std::string(std::string_view current)>& change)
{
    const std::filesystem::path target = followLinks(m_path);
    requireRegularOrMissing(target);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw PlatformFailure(AtomicFile::tr("Cannot create the folder %1: %2")
                                  .arg(text(folder), QString::fromStdString(error.message()))
                                  .toStdString());
    }

    const std::filesystem::path lockPath = target.string() + ".lock";
    const FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.get() < 0) {
        fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot open the lock file %1: %2"), lockPath, errno);
    }
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot lock %1: %2"), lockPath, errno);
        }
    }
    removeLeftoverTemporaries(folder / target.filename());

    const std::string content = change(readAll(target, m_sizeLimit));

    std::string temporaryName = (folder / (temporaryPrefix(target) + "XXXXXX")).string();
    FileDescriptor temporary(::mkostemp(temporaryName.data(), O_CLOEXEC));
    if (temporary.get() < 0) {
        fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot create a temporary file beside %1: %2"), target, errno);
    }
    const std::filesystem::path temporaryPath = temporaryName;
    try {
        struct stat existing {};
        const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0600;
        if (::fchmod(temporary.get(), mode) != 0) {
            fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot set the permissions of %1: %2"), temporaryPath, errno);
        }
        writeAll(temporary.get(), content, temporaryPath);
        if (::fsync(temporary.get()) != 0) {
            fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot sync %1: %2"), temporaryPath, errno);
        }
        if (::close(temporary.release()) != 0) {
            fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot write %1: %2"), temporaryPath, errno);
        }
        if (::rename(temporaryPath.c_str(), target.c_str()) != 0) {
            fail(QT_TRANSLATE_NOOP("AtomicFile", "Cannot replace %1: %2"), target, errno);
        }
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        throw;
    }

    // The new file is in place; a folder that cannot be synced only weakens durability, and
    // reporting the save as failed would invite a duplicate.
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) {
        ::fsync(directory.get());
    }
}

}  // namespace plumcrest
