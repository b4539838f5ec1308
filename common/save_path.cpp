#include "common/save_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace common {

QString finalSavePath(const QString &chosen, const QString &suffix, const ReplaceQuestion &mayReplace)
{
    if (chosen.isEmpty())
        return {};
    if (!QFileInfo(chosen).suffix().isEmpty() || suffix.isEmpty())
        return chosen;
    const QString path = chosen + QLatin1Char('.') + suffix;
    if (QFileInfo::exists(path) && !(mayReplace && mayReplace(path)))
        return {};
    return path;
}

QString replaceQuestionText(const QString &path)
{
    return QCoreApplication::translate("common::SavePath", "%1 already exists.\nDo you want to replace it?")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace common
