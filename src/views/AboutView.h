#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace plumcrest::views {

// The About window's content: the app's name and version, its licence, its web site, and the
// libraries it links with their licences.
class AboutView : public QWidget {
    Q_OBJECT
public:
    struct Library {
        QString name;
        // An SPDX licence identifier.
        QString license;
    };
    struct Facts {
        QString version;
        QString siteAddress;
        std::vector<Library> libraries;
    };

    // openSite: opens the web site, as the link in the view does.
    AboutView(Facts facts, std::function<void()> openSite, QWidget* parent = nullptr);
};

}  // namespace plumcrest::views
