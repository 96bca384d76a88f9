#include "platform/linux/AppIconTheme.h"

#include "support/ScopedEnvironment.h"

#include <plumcrest/BuildConfig.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::ScopedEnvironment;

const QString kIcon = QStringLiteral("app.plumcrest.Plumcrest-symbolic");

// An installation under its own prefix: programs in bin/, the symbolic icon in the data folder.
class AppIconThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_prefix.isValid());
        ASSERT_TRUE(QDir().mkpath(programs()));
        ASSERT_TRUE(QDir().mkpath(icons() + QStringLiteral("/hicolor/symbolic/apps")));
        QFile icon(icons() + QStringLiteral("/hicolor/symbolic/apps/") + kIcon + QStringLiteral(".svg"));
        ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
        icon.write("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        m_environment.set("XDG_DATA_HOME", m_prefix.filePath(QStringLiteral("home-data")).toStdString());
        m_environment.set("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    }

    QString programs() const { return m_prefix.filePath(QStringLiteral("bin")); }
    QString data() const
    {
        return QDir::cleanPath(programs() + QLatin1Char('/') + QString::fromUtf8(build::kProgramsToData.data()));
    }
    QString icons() const { return data() + QStringLiteral("/icons"); }

    QTemporaryDir m_prefix;
    ScopedEnvironment m_environment;
};

TEST_F(AppIconThemeTest, AnInstallationOutsideTheDataFoldersNamesItsIconFolder)
{
    EXPECT_EQ(AppIconTheme::privateSearchPath(programs(), kIcon), icons());
}

TEST_F(AppIconThemeTest, NoFolderWhereEveryProgramLooksOrWithoutTheIcon)
{
    EXPECT_EQ(AppIconTheme::privateSearchPath(programs(), QStringLiteral("another-icon")), QString());
    EXPECT_EQ(AppIconTheme::privateSearchPath(programs(), QString()), QString());
    EXPECT_EQ(AppIconTheme::privateSearchPath(m_prefix.filePath(QStringLiteral("build/src/app")), kIcon), QString());

    m_environment.set("XDG_DATA_DIRS", (data() + QStringLiteral(":/usr/share")).toStdString());
    EXPECT_EQ(AppIconTheme::privateSearchPath(programs(), kIcon), QString());
    m_environment.set("XDG_DATA_DIRS", std::nullopt);
    m_environment.set("XDG_DATA_HOME", data().toStdString());
    EXPECT_EQ(AppIconTheme::privateSearchPath(programs(), kIcon), QString());
}

}  // namespace
}  // namespace plumcrest
