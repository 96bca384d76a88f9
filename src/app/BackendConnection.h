#pragma once

#include "backend/HttpSession.h"

#include <QUrl>

#include <memory>

namespace plumcrest {

// The backend the app talks to: the in-process one by default (its data under
// $XDG_DATA_HOME/plumcrest), or a server when PLUMCREST_BACKEND_URL, the deployment's settings
// (DeploymentSettings) or the build setting names one, in that order.
struct BackendConnection {
    std::shared_ptr<HttpSession> session;
    QUrl baseURL;
    bool builtIn = false;

    // Throws std::invalid_argument with a message for the user when the setting that counts names
    // an invalid address, or the environment an unusable certificate bundle.
    static BackendConnection configured();
};

}  // namespace plumcrest
