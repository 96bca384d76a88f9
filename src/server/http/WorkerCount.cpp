#include "server/http/WorkerCount.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace plumcrest::server::http {

namespace {

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

template <class Number>
std::optional<Number> number(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) {
        return std::nullopt;
    }
    return value;
}

// "QUOTA PERIOD" in microseconds, or "max PERIOD" for no limit.
std::optional<unsigned> cpusOfQuota(std::string_view cpuMax)
{
    const auto space = cpuMax.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const auto quota = number<unsigned long long>(cpuMax.substr(0, space));
    const auto period = number<unsigned long long>(cpuMax.substr(space + 1));
    if (!quota || !period || *period == 0) {
        return std::nullopt;
    }
    return static_cast<unsigned>(std::max<unsigned long long>(1, (*quota + *period - 1) / *period));
}

// Without a trailing separator, so that a folder and its parents compare as they should.
std::filesystem::path folderPath(const std::filesystem::path& path)
{
    const auto normal = path.lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

}  // namespace

std::optional<unsigned> cgroupCpuLimit(const std::filesystem::path& mountPoint, const std::filesystem::path& cgroup)
{
    std::optional<unsigned> smallest;
    const auto top = folderPath(mountPoint);
    for (auto folder = folderPath(cgroup); !folder.lexically_relative(top).native().starts_with("..");
         folder = folder.parent_path()) {
        if (const auto cpus = cpusOfQuota(readFile(folder / "cpu.max"))) {
            smallest = std::min(smallest.value_or(*cpus), *cpus);
        }
        if (folder == top || folder == folder.parent_path()) {
            break;
        }
    }
    return smallest;
}

std::optional<CgroupFolder> cgroupFolder(std::string_view mountInfo, std::string_view processCgroup)
{
    // The unified hierarchy's line reads "0::/path".
    std::optional<std::string_view> path;
    for (std::string_view rest = processCgroup; !rest.empty();) {
        const auto end = std::min(rest.find('\n'), rest.size());
        if (const auto line = rest.substr(0, end); line.starts_with("0::")) {
            path = line.substr(3);
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (!path) {
        return std::nullopt;
    }
    // mountinfo: "ID PARENT MAJOR:MINOR ROOT MOUNTPOINT OPTIONS... - TYPE SOURCE SUPEROPTIONS".
    std::istringstream lines{std::string(mountInfo)};
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" - cgroup2 ") == std::string::npos) {
            continue;
        }
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        fields >> id >> parent >> device >> root >> mountPoint;
        // A cgroup namespace shows the process's path from the mount's own root.
        std::string_view relative = *path;
        if (root != "/" && relative.starts_with(root)) {
            relative.remove_prefix(root.size());
        }
        while (relative.starts_with('/')) {
            relative.remove_prefix(1);
        }
        return CgroupFolder{mountPoint, std::filesystem::path(mountPoint) / relative};
    }
    return std::nullopt;
}

unsigned affinityCpuCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<unsigned>(CPU_COUNT(&set));
    }
    return std::thread::hardware_concurrency();
}

unsigned defaultWorkerCount()
{
    unsigned cpus = affinityCpuCount();
    if (const auto cgroup = cgroupFolder(readFile("/proc/self/mountinfo"), readFile("/proc/self/cgroup"))) {
        cpus = std::min(cpus, cgroupCpuLimit(cgroup->mountPoint, cgroup->folder).value_or(cpus));
    }
    return std::max(cpus, 1u);
}

}  // namespace plumcrest::server::http
