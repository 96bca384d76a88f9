#include "app/cli/CommandLine.h"
#include "app/AppTranslations.h"
#include "app/PlumcrestApp.h"

#include <plumcrest/BuildConfig.h>

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc == 1) {
        return plumcrest::runTrayApp(argc, argv);
    }
    // Subcommands run without a display, so never on a GUI application object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plumcrest"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(plumcrest::build::kVersion.data(),
                                                              static_cast<qsizetype>(plumcrest::build::kVersion.size())));
    plumcrest::installTranslations(app);
    // The arguments as the process got them: Qt's copy has replaced bytes that are not UTF-8.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return plumcrest::cli::CommandLine::run(arguments, {std::cin, std::cout, std::cerr});
}
