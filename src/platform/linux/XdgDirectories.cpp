#include "platform/linux/XdgDirectories.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace plumcrest {

namespace {

std::optional<std::filesystem::path> absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || *value != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

std::filesystem::path baseDirectory(const char* variable, const char* underHome)
{
    return absoluteVariable(variable).value_or(XdgDirectories::home() / underHome);
}

// The absolute entries of a colon-separated list in order; `fallback` when there are none.
std::vector<std::filesystem::path> absoluteList(const char* variable, std::vector<std::filesystem::path> fallback)
{
    std::vector<std::filesystem::path> dirs;
    if (const char* value = std::getenv(variable)) {
        std::string_view rest(value);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            if (!entry.empty() && entry.front() == '/') {
                dirs.emplace_back(entry);
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return dirs.empty() ? fallback : dirs;
}

}  // namespace

std::filesystem::path XdgDirectories::home()
{
    if (auto home = absoluteVariable("HOME")) {
        return *home;
    }
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir == '/') {
        return account->pw_dir;
    }
    return "/";
}

std::filesystem::path XdgDirectories::configHome()
{
    return baseDirectory("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path XdgDirectories::dataHome()
{
    return baseDirectory("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path XdgDirectories::stateHome()
{
    return baseDirectory("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path XdgDirectories::cacheHome()
{
    return baseDirectory("XDG_CACHE_HOME", ".cache");
}

std::vector<std::filesystem::path> XdgDirectories::configDirs()
{
    return absoluteList("XDG_CONFIG_DIRS", {"/etc/xdg"});
}

std::vector<std::filesystem::path> XdgDirectories::dataDirs()
{
    return absoluteList("XDG_DATA_DIRS", {"/usr/local/share", "/usr/share"});
}

std::optional<std::filesystem::path> XdgDirectories::runtimeDir()
{
    return absoluteVariable("XDG_RUNTIME_DIR");
}

bool XdgDirectories::createFolder(const std::filesystem::path& folder)
{
    constexpr mode_t kPrivate = 0700;
    if (::mkdir(folder.c_str(), kPrivate) == 0 || errno == EEXIST) {
        return true;
    }
    if (errno != ENOENT || !folder.has_parent_path() || folder.parent_path() == folder
        || !createFolder(folder.parent_path())) {
        return false;
    }
    return ::mkdir(folder.c_str(), kPrivate) == 0 || errno == EEXIST;
}

}  // namespace plumcrest
