#include "server/http/FaultLog.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace plumcrest::server::http {
namespace {

// A log written to a file of the test's own, read back line by line.
class LogFile {
public:
    LogFile()
        : m_fd(::open((m_dir.path() / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600))
    {
    }
    ~LogFile() { ::close(m_fd); }

    int fd() const { return m_fd; }

    std::vector<std::string> lines() const
    {
        std::ifstream in(m_dir.path() / "log");
        std::vector<std::string> all;
        for (std::string line; std::getline(in, line);) {
            all.push_back(line);
        }
        return all;
    }

private:
    testing::TempDir m_dir;
    int m_fd;
};

TEST(ServerLog, WritesOneLinePerMessageWithTheJournalsPriorityPrefixOnlyThere)
{
    LogFile file;
    ServerLog(file.fd(), false).write(LogPriority::Error, "ERROR:  relation missing\nDETAIL: none\r\n");
    const ServerLog journal(file.fd(), true);
    journal.write(LogPriority::Error, "failed");
    journal.write(LogPriority::Warning, "lowered");
    journal.write(LogPriority::Info, "listening");
    EXPECT_EQ(file.lines(), (std::vector<std::string>{"plumcrest-server: ERROR:  relation missing DETAIL: none",
                                                      "<3>plumcrest-server: failed", "<4>plumcrest-server: lowered",
                                                      "<6>plumcrest-server: listening"}));
}

TEST(ServerLog, KnowsTheJournalByTheDeviceAndInodeOfItsStream)
{
    LogFile file;
    struct stat info {};
    ASSERT_EQ(::fstat(file.fd(), &info), 0);
    const auto device = std::to_string(info.st_dev);
    const auto inode = std::to_string(info.st_ino);
    EXPECT_TRUE(isJournalStream(file.fd(), device + ":" + inode));
    EXPECT_FALSE(isJournalStream(file.fd(), device + ":" + std::to_string(info.st_ino + 1)));
    EXPECT_FALSE(isJournalStream(file.fd(), device + ":" + inode + "x"));
    EXPECT_FALSE(isJournalStream(file.fd(), device));
    EXPECT_FALSE(isJournalStream(file.fd(), ""));
}

TEST(FaultLog, AFloodIsOneLineASecondWithHowManyMoreCame)
{
    LogFile file;
    const ServerLog log(file.fd(), true);
    FaultLog::Clock::time_point now{};
    FaultLog faults(log, "request failed", [&] { return now; });
    faults.report("SQLite step: database or disk is full");
    for (int i = 0; i < 500; ++i) {
        now += std::chrono::milliseconds(1);
        faults.report("SQLite step: database or disk is full");
    }
    faults.flushDue();
    EXPECT_EQ(file.lines().size(), 1u) << "nothing more within the second";
    now += std::chrono::milliseconds(600);
    faults.report("SQLite step: disk I/O error");
    faults.flushDue();
    now += std::chrono::seconds(5);
    faults.flushDue();
    now += std::chrono::seconds(5);
    faults.report("PostgreSQL connection lost: server closed\nthe connection");
    EXPECT_EQ(file.lines(),
              (std::vector<std::string>{"<3>plumcrest-server: request failed: SQLite step: database or disk is full",
                                        "<3>plumcrest-server: request failed: 501 more since the last line, the last: "
                                        "SQLite step: disk I/O error",
                                        "<3>plumcrest-server: request failed: PostgreSQL connection lost: server closed "
                                        "the connection"}));
}

TEST(FaultLog, TheCountOfAFloodThatStoppedIsWrittenOnceItsSecondIsOver)
{
    LogFile file;
    const ServerLog log(file.fd(), false);
    FaultLog::Clock::time_point now{};
    FaultLog faults(log, "cannot accept connections", [&] { return now; });
    faults.report("Too many open files");
    faults.report("Too many open files");
    faults.report("Too many open files");
    now += std::chrono::milliseconds(999);
    faults.flushDue();
    EXPECT_EQ(file.lines().size(), 1u);
    now += std::chrono::milliseconds(1);
    faults.flushDue();
    faults.flushDue();
    ASSERT_EQ(file.lines().size(), 2u);
    EXPECT_EQ(file.lines()[1],
              "plumcrest-server: cannot accept connections: 2 more since the last line, the last: Too many open files");
    faults.report("Too many open files");
    faults.report("Too many open files");
    faults.flush();
    ASSERT_EQ(file.lines().size(), 3u) << "at the end, what is held back is written at once";
    EXPECT_NE(file.lines()[2].find(": 2 more since"), std::string::npos) << file.lines()[2];
}

}  // namespace
}  // namespace plumcrest::server::http
