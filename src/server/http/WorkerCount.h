#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace plumcrest::server::http {

// How many CPUs a cgroup v2 `cpu.max` quota allows: the smallest quota from `cgroup` up to
// `mountPoint` (both folders of one cgroup2 file system), rounded up; none when no folder limits it.
std::optional<unsigned> cgroupCpuLimit(const std::filesystem::path& mountPoint, const std::filesystem::path& cgroup);

// The folder of this process's cgroup in the cgroup2 file system, from the texts of
// /proc/self/mountinfo and /proc/self/cgroup; none without a cgroup2 mount.
struct CgroupFolder {
    std::filesystem::path mountPoint;
    std::filesystem::path folder;
};
std::optional<CgroupFolder> cgroupFolder(std::string_view mountInfo, std::string_view processCgroup);

// The CPUs of the process's affinity mask; the machine's count when the mask cannot be read.
unsigned affinityCpuCount();

// The worker threads the server runs: one per CPU it may use (its affinity mask, and the cgroup
// quota above), at least one.
unsigned defaultWorkerCount();

}  // namespace plumcrest::server::http
