#include "platform/linux/DesktopWorkspace.h"

#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

TEST(DesktopWorkspaceTest, AddressesThatCannotOpenAreRefusedWithoutAsking)
{
    DesktopWorkspace workspace;
    EXPECT_FALSE(workspace.open("file:///nonexistent/plumcrest/calendar.ics"));
    EXPECT_FALSE(workspace.open("https://exa mple.org/"));
}

// A stand-in for GNOME Calendar on PATH that records how it was started.
TEST(DesktopWorkspaceTest, ASavedEventsDayOpensInTheCalendarApplicationOnThatDate)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString record = folder.filePath(QStringLiteral("started"));
    QFile stub(folder.filePath(QStringLiteral("gnome-calendar")));
    ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
    stub.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(record).toUtf8());
    stub.close();
    stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    testing::ScopedEnvironment environment;
    environment.set("PATH", folder.path().toStdString());

    DesktopWorkspace workspace;
    const bool shown = workspace.showCalendarDay("2026-07-01", {SavedEvent::Place::calendarService, "Personal", {}, {}});
    EXPECT_FALSE(workspace.showCalendarDay("not a day", {SavedEvent::Place::calendarService, "Personal", {}, {}}));
    EXPECT_TRUE(shown);
    QFile started(record);
    for (int wait = 0; wait < 200 && !started.exists(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(started.readAll().trimmed(), "--date 2026-07-01");
}

TEST(DesktopWorkspaceTest, WithoutACalendarApplicationTheServicesDayOpensNothing)
{
    QTemporaryDir folder;
    testing::ScopedEnvironment environment;
    environment.set("PATH", folder.path().toStdString());
    const bool shown =
        DesktopWorkspace().showCalendarDay("2026-07-01", {SavedEvent::Place::calendarService, "Personal", {}, {}});
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace plumcrest
