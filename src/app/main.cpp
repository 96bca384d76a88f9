#include <plumcrest/BuildConfig.h>

#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("plumcrest"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(plumcrest::build::kVersion.data(),
                                                              static_cast<qsizetype>(plumcrest::build::kVersion.size())));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Turns highlighted text into calendar events."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
