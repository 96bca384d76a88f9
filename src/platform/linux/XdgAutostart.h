#pragma once

#include "platform/Autostart.h"

#include <QCoreApplication>
#include <QString>

namespace plumcrest {

// Launch at login through the desktop's autostart folder: enabling writes
// $XDG_CONFIG_HOME/autostart/<application id>.desktop, which starts the given executable, and
// disabling deletes it.
class XdgAutostart : public Autostart {
    Q_DECLARE_TR_FUNCTIONS(XdgAutostart)

public:
    // executablePath: the absolute path of the installed executable.
    explicit XdgAutostart(std::string executablePath);

    std::optional<std::string> enable() override;
    std::optional<std::string> disable() override;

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
