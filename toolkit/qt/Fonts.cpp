#include "qt/Fonts.h"

#include <QFont>
#include <QFontDatabase>

QString installedFamily(const std::vector<std::string>& families)
{
    for (const std::string& family : families) {
        const QString name = QString::fromStdString(family);
        if (QFontDatabase::hasFamily(name))
            return name;
    }
    return families.empty() ? QFont().family() : QString::fromStdString(families.front());
}
