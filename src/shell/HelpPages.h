#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// The two pages the Help menu opens after asking, installed with the program: the user guide and
// its part on getting help.
namespace shell {

enum class HelpPage { UserGuide, Support };

// The page's file name in the documents' folder.
QString helpPageName(HelpPage page);

// The folders the pages are looked for in, in order: the installed tree beside the program's
// folder, then the build tree's copy.
QStringList helpPageFolders();

// The page in the first of the folders that holds it; empty when none does.
QUrl helpPageUrl(HelpPage page, const QStringList &folders);

} // namespace shell
