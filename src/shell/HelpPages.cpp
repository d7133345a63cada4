/*
 * Turns a help page choice into a local file URL by trying folders in order; finding nothing
 * yields an empty URL, not an error.
 */
#include "shell/HelpPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace shell {

QString helpPageName(HelpPage page)
{
    switch (page) {
    case HelpPage::UserGuide:
        return QStringLiteral("user-guide.html");
    case HelpPage::Support:
        return QStringLiteral("getting-help.html");
    }
    // Reached only by a value outside the enumerators; the empty name then leads to the folder
    // itself, which isFile() rejects.
    return {};
}

QStringList helpPageFolders()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                            + QStringLiteral(POINTERSHOT_DOC_FROM_PROGRAM)),
            QStringLiteral(POINTERSHOT_DOC_BUILD_DIR)};
}

QUrl helpPageUrl(HelpPage page, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // QDir reads an empty path as the working directory, so a page lying there would match.
        if (folder.isEmpty())
            continue;
        const QFileInfo file(QDir(folder).filePath(helpPageName(page)));
        if (file.isFile())
            return QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return {};
}

} // namespace shell
