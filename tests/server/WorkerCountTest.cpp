#include "server/http/WorkerCount.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plumcrest::server::http {
namespace {

void writeCpuMax(const std::filesystem::path& folder, const std::string& value)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "cpu.max") << value << "\n";
}

TEST(WorkerCount, TheSmallestQuotaUpTheCgroupTreeRoundedUpCounts)
{
    testing::TempDir dir;
    const auto root = dir.path() / "cgroup";
    const auto service = root / "system.slice" / "plumcrest-server.service";
    std::filesystem::create_directories(service);
    EXPECT_EQ(cgroupCpuLimit(root, service), std::nullopt) << "no cpu.max anywhere";
    writeCpuMax(service, "max 100000");
    EXPECT_EQ(cgroupCpuLimit(root, service), std::nullopt) << "no quota";
    writeCpuMax(root / "system.slice", "250000 100000");
    EXPECT_EQ(cgroupCpuLimit(root, service), 3u) << "2.5 CPUs";
    writeCpuMax(dir.path(), "100000 100000");
    EXPECT_EQ(cgroupCpuLimit(root, service / ""), 3u) << "nothing above the mount point is read";
    writeCpuMax(service, "garbage");
    EXPECT_EQ(cgroupCpuLimit(root, service), 3u);
    writeCpuMax(service, "50000 100000");
    EXPECT_EQ(cgroupCpuLimit(root, service), 1u) << "half a CPU still gets a worker";
}

TEST(WorkerCount, FindsTheProcessCgroupFolderOnTheCgroup2Mount)
{
    const std::string mountInfo =
        "25 30 0:22 / /sys/fs/cgroup/cpu rw,nosuid - cgroup cgroup rw,cpu\n"
        "42 32 0:39 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";
    const auto folder = cgroupFolder(mountInfo, "1:cpu:/other\n0::/system.slice/plumcrest-server.service\n");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->mountPoint, "/sys/fs/cgroup/unified");
    EXPECT_EQ(folder->folder, "/sys/fs/cgroup/unified/system.slice/plumcrest-server.service");

    const auto namespaced = cgroupFolder("99 1 0:40 /kubepods/pod1 /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n",
                                         "0::/kubepods/pod1/container\n");
    ASSERT_TRUE(namespaced);
    EXPECT_EQ(namespaced->folder, "/sys/fs/cgroup/container");

    EXPECT_FALSE(cgroupFolder("25 30 0:22 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n", "0::/\n"));
    EXPECT_FALSE(cgroupFolder(mountInfo, "1:cpu:/other\n"));
    EXPECT_GE(defaultWorkerCount(), 1u);
}

}  // namespace
}  // namespace plumcrest::server::http
