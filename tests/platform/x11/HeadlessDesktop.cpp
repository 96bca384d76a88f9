#include "platform/x11/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace plumcrest::test {

namespace {

std::string desktopState;
std::string desktopDisplay;
QGuiApplication* application = nullptr;

std::string runScript(const std::string& arguments)
{
    const std::string command = std::string("'") + PLUMCREST_HEADLESS_DESKTOP + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    char buffer[512];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, read);
    }
    if (pclose(pipe) != 0) {
        throw std::runtime_error(command + " failed");
    }
    return output;
}

class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override { HeadlessDesktop::start(); }
    void TearDown() override { HeadlessDesktop::stop(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace

void HeadlessDesktop::start()
{
    // Output: export DISPLAY=:N XDG_RUNTIME_DIR=DIR HEADLESS_DESKTOP_STATE=DIR
    std::istringstream words(runScript("start --owner " + std::to_string(getpid())));
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string name = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        setenv(name.c_str(), value.c_str(), 1);
        if (name == "HEADLESS_DESKTOP_STATE") {
            desktopState = value;
        } else if (name == "DISPLAY") {
            desktopDisplay = value;
        }
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int argc = 1;
    static char name[] = "plumcrest_x11_adapter_tests";
    static char* argv[] = {name, nullptr};
    application = new QGuiApplication(argc, argv);
}

void HeadlessDesktop::stop()
{
    delete application;
    application = nullptr;
    if (!desktopState.empty()) {
        runScript("stop '" + desktopState + "'");
    }
}

const std::string& HeadlessDesktop::display()
{
    return desktopDisplay;
}

}  // namespace plumcrest::test
