#pragma once

#include <QString>

namespace plumcrest {

// The app's icons in the desktop's icon theme, as the packaging installs them.
class AppIconTheme {
public:
    // The icon folder of the installation the program runs from (the data folder beside its
    // programs' folder) when it holds the theme icon `iconName` but lies outside the folders
    // every program searches, as under a prefix like /opt/plumcrest: the toolkit and tray hosts
    // must be told of it. Empty otherwise, also for a program run from its build tree.
    static QString privateSearchPath(const QString& programFolder, const QString& iconName);
};

}  // namespace plumcrest
