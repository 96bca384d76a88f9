#pragma once

#include <QApplication>

namespace plumcrest::testing {

// The one QApplication of a test process whose main() makes none, made on first use, on the
// offscreen platform unless the environment names another.
inline QApplication& offscreenApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "plumcrest_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace plumcrest::testing
