#include "platform/linux/AppIconTheme.h"

#include "platform/linux/XdgDirectories.h"

#include <plumcrest/BuildConfig.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace plumcrest {

namespace {

bool holdsIcon(const QString& iconFolder, const QString& iconName)
{
    QDirIterator icons(iconFolder + QStringLiteral("/hicolor"),
                       {iconName + QStringLiteral(".svg"), iconName + QStringLiteral(".png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    return icons.hasNext();
}

bool searchedByEveryProgram(const QString& dataFolder)
{
    std::vector<std::filesystem::path> searched = XdgDirectories::dataDirs();
    searched.push_back(XdgDirectories::dataHome());
    const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
    for (const auto& folder : searched) {
        if (QFileInfo(QString::fromStdString(folder.string())).canonicalFilePath() == canonical) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString AppIconTheme::privateSearchPath(const QString& programFolder, const QString& iconName)
{
    const QString dataFolder = QDir::cleanPath(
        programFolder + QLatin1Char('/')
        + QString::fromUtf8(build::kProgramsToData.data(), static_cast<qsizetype>(build::kProgramsToData.size())));
    const QString iconFolder = dataFolder + QStringLiteral("/icons");
    if (iconName.isEmpty() || !holdsIcon(iconFolder, iconName) || searchedByEveryProgram(dataFolder)) {
        return {};
    }
    return iconFolder;
}

}  // namespace plumcrest
