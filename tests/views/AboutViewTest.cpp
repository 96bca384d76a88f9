#include "views/AboutView.h"

#include "ViewTesting.h"
#include "support/ScopedTranslation.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using testing::showsText;

TEST(AboutViewTest, ShowsVersionLicenceSiteAndEveryLibraryWithItsLicence)
{
    int siteOpenings = 0;
    views::AboutView view({QStringLiteral("1.2.3"),
                           QStringLiteral("https://plumcrest.example"),
                           {{QStringLiteral("Qt 6"), QStringLiteral("LGPL-3.0-only")},
                            {QStringLiteral("Boost"), QStringLiteral("BSL-1.0")}}},
                          [&siteOpenings] { ++siteOpenings; });
    EXPECT_TRUE(showsText(&view, "Plumcrest"));
    EXPECT_TRUE(showsText(&view, "Version 1.2.3"));
    EXPECT_TRUE(showsText(&view, "Licensed under the Apache License, Version 2.0."));

    const auto* site = view.findChild<QLabel*>(QStringLiteral("AboutSite"));
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->text(), QStringLiteral("<a href=\"https://plumcrest.example\">plumcrest.example</a>"));
    emit const_cast<QLabel*>(site)->linkActivated(QStringLiteral("https://plumcrest.example"));
    EXPECT_EQ(siteOpenings, 1);

    const auto* libraries = view.findChild<QTreeWidget*>(QStringLiteral("AboutLibraries"));
    ASSERT_NE(libraries, nullptr);
    ASSERT_EQ(libraries->topLevelItemCount(), 2);
    EXPECT_EQ(libraries->topLevelItem(0)->text(0), QStringLiteral("Qt 6"));
    EXPECT_EQ(libraries->topLevelItem(0)->text(1), QStringLiteral("LGPL-3.0-only"));
    EXPECT_EQ(libraries->topLevelItem(1)->text(0), QStringLiteral("Boost"));
    EXPECT_EQ(libraries->topLevelItem(1)->text(1), QStringLiteral("BSL-1.0"));
}

TEST(AboutViewTest, SpeaksTheUsersLanguage)
{
    const struct {
        const char* language;
        const char* summary;
        const char* licenceHeader;
    } cases[] = {
        {"de", "Macht aus markiertem Text Kalendertermine.", "Lizenz"},
        {"fr", "Transforme le texte surligné en événements d’agenda.", "Licence"},
        {"es", "Convierte el texto resaltado en eventos de calendario.", "Licencia"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const testing::ScopedTranslation translation(QString::fromLatin1(c.language));
        ASSERT_TRUE(translation.loaded());
        const views::AboutView view({QStringLiteral("1.2.3"), QStringLiteral("https://plumcrest.example"), {}}, {});
        EXPECT_TRUE(showsText(&view, c.summary));
        const auto* libraries = view.findChild<QTreeWidget*>(QStringLiteral("AboutLibraries"));
        ASSERT_NE(libraries, nullptr);
        EXPECT_EQ(libraries->headerItem()->text(1), QString::fromUtf8(c.licenceHeader));
    }
}

}  // namespace
}  // namespace plumcrest
