#include "platform/linux/RuntimeFolder.h"

#include "model/PlatformFailure.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>

namespace plumcrest {
namespace {

using testing::ScopedEnvironment;

// As long as the app's socket with the room its listening takes.
constexpr std::size_t kEntry = 26;

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Another account's uid, to hand folders to; only root can.
std::optional<uid_t> otherUser()
{
    if (::geteuid() != 0) {
        return std::nullopt;
    }
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        environment.set("HOME", root.string());
        environment.set("XDG_CACHE_HOME", std::nullopt);
    }

    std::filesystem::path folder(const char* name, mode_t mode)
    {
        const auto path = root / name;
        std::filesystem::create_directories(path);
        ::chmod(path.c_str(), mode);
        return path;
    }

    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/rf-XXXXXX")};
    std::filesystem::path root = dir.path().toStdString();
    std::filesystem::path fallback = root / ".cache/plumcrest" / ("runtime-" + hostName());
    ScopedEnvironment environment;
};

TEST_F(RuntimeFolderTest, TheRuntimeDirServesOnlyWhenItIsAPrivateFolderOfOurs)
{
    const auto ours = folder("run-ours", 0700);
    const auto open = folder("run-open", 0755);
    const auto others = folder("run-others", 0700);
    const auto other = otherUser();
    if (other) {
        ASSERT_EQ(::chown(others.c_str(), *other, 0), 0);
    }
    const auto tooLong = folder(std::string(RuntimeFolder::kMaxSocketPath, 'x').c_str(), 0700);
    const struct {
        const char* name;
        std::optional<std::string> value;
        bool serves;
        const char* notice;
    } cases[] = {
        {"private and ours", ours.string(), true, ""},
        {"unset", std::nullopt, false, "XDG_RUNTIME_DIR is not set"},
        {"empty", "", false, "XDG_RUNTIME_DIR is not set"},
        {"relative", "run-ours", false, "(run-ours) is not an absolute path"},
        {"open to others", open.string(), false, "mode 0700"},
        {"missing", (root / "nowhere").string(), false, "mode 0700"},
        {"no room for a socket", tooLong.string(), false, "room for a socket"},
        {"another user's", others.string(), !other, "mode 0700"},
    };
    for (const auto& c : cases) {
        environment.set("XDG_RUNTIME_DIR", c.value);
        const RuntimeFolder::Choice choice = RuntimeFolder::choose(kEntry);
        if (c.serves) {
            EXPECT_EQ(choice.folder, *c.value) << c.name;
            EXPECT_TRUE(choice.notice.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(choice.folder, fallback) << c.name;
            EXPECT_TRUE(choice.notice.contains(QString::fromUtf8(c.notice))) << c.name << ": " << choice.notice.toStdString();
            EXPECT_TRUE(choice.notice.contains(QString::fromStdString(fallback.string()))) << c.name;
            EXPECT_EQ(modeOf(fallback), 0700u) << c.name;
        }
    }
}

TEST_F(RuntimeFolderTest, TheFallbackIsMadePrivateOrRefusedWhenItIsNotOurs)
{
    environment.set("XDG_RUNTIME_DIR", std::nullopt);
    std::filesystem::create_directories(fallback);
    ::chmod(fallback.c_str(), 0777);
    ::chmod(fallback.parent_path().c_str(), 0755);
    EXPECT_EQ(RuntimeFolder::choose(kEntry).folder, fallback);
    EXPECT_EQ(modeOf(fallback), 0700u);
    EXPECT_EQ(modeOf(fallback.parent_path()), 0700u);

    const auto other = otherUser();
    if (!other) {
        GTEST_SKIP() << "handing a folder to another user needs root";
    }
    ASSERT_EQ(::chown(fallback.c_str(), *other, 0), 0);
    EXPECT_THROW(RuntimeFolder::choose(kEntry), PlatformFailure);

    std::filesystem::remove(fallback);
    std::filesystem::create_directory_symlink(root, fallback);
    EXPECT_THROW(RuntimeFolder::choose(kEntry), PlatformFailure) << "a link is not a folder of ours";
}

TEST_F(RuntimeFolderTest, AHomeTooDeepForASocketGetsAClearFailure)
{
    environment.set("XDG_RUNTIME_DIR", std::nullopt);
    const std::string label = hostName().size() <= 16 ? hostName() : std::string(16, 'h');
    const std::size_t room = RuntimeFolder::kMaxSocketPath - 1 - kEntry - root.native().size() - 1
                           - std::string_view("/.cache/plumcrest/runtime-").size() - label.size();
    const auto deepest = root / std::string(room, 'd');
    environment.set("HOME", deepest.string());
    const auto choice = RuntimeFolder::choose(kEntry);
    EXPECT_EQ(choice.folder.native().size() + 1 + kEntry, RuntimeFolder::kMaxSocketPath);
    EXPECT_EQ(modeOf(choice.folder), 0700u);

    environment.set("HOME", deepest.string() + "d");
    try {
        RuntimeFolder::choose(kEntry);
        ADD_FAILURE() << "a folder without room for a socket was chosen";
    } catch (const PlatformFailure& failure) {
        EXPECT_NE(failure.description().find("XDG_RUNTIME_DIR"), std::string::npos) << failure.description();
    }
}

}  // namespace
}  // namespace plumcrest
