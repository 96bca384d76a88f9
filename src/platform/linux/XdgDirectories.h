#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace plumcrest {

// The folders of the XDG base-directory specification, by its rules and one rule for all of them:
// a variable counts only when it holds an absolute path; otherwise (unset, empty, relative) the
// folder under the home applies. Read at each call, so a changed environment is followed.
class XdgDirectories {
public:
    // $HOME when absolute, else the home of the user's account.
    static std::filesystem::path home();

    static std::filesystem::path configHome();  // $XDG_CONFIG_HOME, ~/.config
    static std::filesystem::path dataHome();    // $XDG_DATA_HOME, ~/.local/share
    static std::filesystem::path stateHome();   // $XDG_STATE_HOME, ~/.local/state
    static std::filesystem::path cacheHome();   // $XDG_CACHE_HOME, ~/.cache

    // The absolute entries of $XDG_CONFIG_DIRS in order of preference; /etc/xdg when there are none.
    static std::vector<std::filesystem::path> configDirs();
    // The absolute entries of $XDG_DATA_DIRS in order of preference; /usr/local/share and
    // /usr/share when there are none.
    static std::vector<std::filesystem::path> dataDirs();

    // $XDG_RUNTIME_DIR when absolute; whether it is fit for use is the caller's to check.
    static std::optional<std::filesystem::path> runtimeDir();

    // Creates the folder and what is missing above it with mode 0700, as the specification asks
    // for folders it names; false with errno set when that fails.
    static bool createFolder(const std::filesystem::path& folder);
};

}  // namespace plumcrest
