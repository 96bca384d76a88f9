#pragma once

#include "platform/LoginItems.h"

#include <QCoreApplication>
#include <QString>

namespace plumcrest {

// Launch at login through the desktop's autostart folder: registering writes
// $XDG_CONFIG_HOME/autostart/<application id>.desktop, which starts the given executable, and
// unregistering deletes it.
class XdgAutostart : public LoginItems {
    Q_DECLARE_TR_FUNCTIONS(XdgAutostart)

public:
    // executablePath: the absolute path of the installed executable.
    explicit XdgAutostart(std::string executablePath);

    std::optional<std::string> registerItem() override;
    std::optional<std::string> unregisterItem() override;

    // An entry under the name older versions used becomes the entry, edits kept, so launch at
    // login stays as it was; when both exist the old one goes.
    static void adoptLegacyEntry();

    // Where the entry lives; follows XDG_CONFIG_HOME at each call.
    static QString entryPath();
    // The entry's text for the executable, or nothing when no Exec line can express the path.
    static std::optional<std::string> entryText(const std::string& executablePath);

private:
    std::string m_executablePath;
};

}  // namespace plumcrest
