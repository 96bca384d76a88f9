#pragma once

#include <string>

namespace plumcrest::test {

// A desktop of its own for the test process (scripts/headless-desktop), with a QGuiApplication
// on it; made by the global test environment and stopped at the end.
class HeadlessDesktop {
public:
    static void start();
    static void stop();
    static const std::string& display();
};

}  // namespace plumcrest::test
