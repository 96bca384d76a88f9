#pragma once

#include <QString>

namespace plumcrest {

// The tray application: the single instance of this user session, or, when one already runs,
// a request to it to show its settings window.
int runTrayApp(int argc, char** argv);

// Hands one command ("settings", "help-window", "capture") to the running instance, starting the tray app
// first when none runs. Needs a QCoreApplication.
int runInstanceCommand(const QString& command);

}  // namespace plumcrest
