#include "server/SecretFile.h"

#include "server/InstallKeys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace plumcrest::server {

namespace {

constexpr std::size_t kSecretBytes = 32;
// A configured secret shorter than this is too weak to sign keys with.
constexpr std::size_t kMinimumSecretLength = 32;
// Anything larger is not a secret file.
constexpr std::size_t kMaximumFileSize = 4096;

[[noreturn]] void fail(const std::filesystem::path& file, std::string_view what)
{
    throw std::runtime_error("Secret file " + file.string() + ": " + std::string(what) + ": " + std::strerror(errno));
}

void writeAll(int fd, std::string_view data, const std::filesystem::path& file)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(file, "cannot write");
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

void createIfMissing(const std::filesystem::path& file)
{
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    const auto temporary = file.parent_path() / ("." + file.filename().string() + "." + toHex(osRandomBytes(8)));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        fail(temporary, "cannot create");
    }
    try {
        writeAll(fd, toHex(osRandomBytes(kSecretBytes)) + "\n", temporary);
        if (::fsync(fd) != 0) {
            fail(temporary, "cannot sync");
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    const int linked = ::link(temporary.c_str(), file.c_str());
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked != 0 && linkError != EEXIST) {
        errno = linkError;
        fail(file, "cannot create");
    }
}

void requireOwnerOnly(int fd, const std::filesystem::path& file)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        fail(file, "cannot read its mode");
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        throw std::runtime_error("Secret file " + file.string() + " has mode " + mode +
                                 ", which lets group or others at it; make it owner-only with: chmod 600 " +
                                 file.string());
    }
}

enum class ModeCheck { None, OwnerOnly };

std::string readSecret(const std::filesystem::path& file, ModeCheck check)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(file, "cannot open");
    }
    if (check == ModeCheck::OwnerOnly) {
        try {
            requireOwnerOnly(fd, file);
        } catch (...) {
            ::close(fd);
            throw;
        }
    }
    std::string content;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            fail(file, "cannot read");
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > kMaximumFileSize) {
            ::close(fd);
            throw std::runtime_error("Secret file " + file.string() + " is larger than a secret can be.");
        }
    }
    ::close(fd);
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r' || content.back() == ' ')) {
        content.pop_back();
    }
    if (content.size() < kMinimumSecretLength) {
        throw std::runtime_error("Secret file " + file.string() + " holds fewer than " +
                                 std::to_string(kMinimumSecretLength) + " characters.");
    }
    return content;
}

bool isInside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    if (folder.empty()) {
        return false;
    }
    const auto relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

bool secretExists(const std::filesystem::path& file)
{
    if (::access(file.c_str(), F_OK) == 0) {
        return true;
    }
    if (errno != ENOENT) {
        fail(file, "cannot open");
    }
    return false;
}

}  // namespace

std::string loadOrCreateSecret(const std::filesystem::path& file)
{
    if (!secretExists(file)) {
        createIfMissing(file);
    }
    return readSecret(file, ModeCheck::None);
}

std::string loadServerSecret(const std::filesystem::path& file, const ServerSecretRules& rules)
{
    if (!secretExists(file)) {
        if (rules.whenMissing == MissingSecret::Refuse) {
            throw std::runtime_error("Secret file " + file.string() +
                                     " does not exist; give every instance sharing the database the same secret file");
        }
        createIfMissing(file);
    }
    return readSecret(file, isInside(file, rules.privateFolder) ? ModeCheck::None : ModeCheck::OwnerOnly);
}

}  // namespace plumcrest::server
