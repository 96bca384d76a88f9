#include "platform/linux/InstalledAppIdentity.h"

#include <plumcrest/BuildConfig.h>

#include <filesystem>
#include <system_error>

namespace plumcrest {

std::optional<std::string> InstalledAppIdentity::applicationId() const
{
    return std::string(build::kAppId);
}

std::string InstalledAppIdentity::executablePath() const
{
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.string();
}

std::optional<std::string> InstalledAppIdentity::version() const
{
    return std::string(build::kVersion);
}

}  // namespace plumcrest
