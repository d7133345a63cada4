// Which file a help page is: the first folder that holds it, the installed tree before the build
// tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/HelpPages.h"

namespace {

using shell::HelpPage;

// Each case builds its folders on disk and compares only the returned URL, so the pages can stay
// empty.
TEST(HelpPages, TheFirstFolderThatHoldsThePageGivesIt)
{
    enum Holds { Nothing, Guide, Support, Both, GuideAsFolder };
    const struct
    {
        const char *name;
        // In search order; the position also names the folder, so {Nothing, Both} makes an empty
        // "0" and a "1" with both pages.
        QList<Holds> folders;
        HelpPage page;
        int from; // the folder whose file opens; -1: none
    } cases[] = {
        {"installed", {Guide, Guide}, HelpPage::UserGuide, 0},
        {"installed, support", {Both, Both}, HelpPage::Support, 0},
        {"not installed: the build tree", {Nothing, Both}, HelpPage::UserGuide, 1},
        {"only the other page installed", {Support, Both}, HelpPage::UserGuide, 1},
        {"a folder of the page's name", {GuideAsFolder, Guide}, HelpPage::UserGuide, 1},
        {"nowhere", {Nothing, Support}, HelpPage::UserGuide, -1},
        {"no folders", {}, HelpPage::Support, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case, so that no page left by an earlier one can be found.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QStringList folders;
        for (int i = 0; i < c.folders.size(); ++i) {
            const QDir folder(root.filePath(QString::number(i)));
            ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
            folders << folder.path();
            const Holds holds = c.folders.at(i);
            // The path exists but is no file: a lookup that only asked whether it exists would
            // stop at folder 0, where the case expects 1.
            if (holds == GuideAsFolder) {
                ASSERT_TRUE(folder.mkpath(QStringLiteral("user-guide.html")));
            }
            // Both matches on each pass; Nothing and GuideAsFolder match on neither, so no file is
            // opened over the directory made above.
            for (const auto &[page, name] :
                 {std::pair {Guide, "user-guide.html"}, std::pair {Support, "getting-help.html"}}) {
                if (holds == page || holds == Both) {
                    QFile file(folder.filePath(QLatin1String(name)));
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                }
            }
        }
        const QString name = c.page == HelpPage::UserGuide ? QStringLiteral("user-guide.html")
                                                           : QStringLiteral("getting-help.html");
        // The test for -1 comes first because folders.at() needs a valid index; a page found
        // nowhere must give an empty URL.
        const QUrl expected
            = c.from < 0 ? QUrl() : QUrl::fromLocalFile(QDir(folders.at(c.from)).filePath(name));
        EXPECT_EQ(shell::helpPageUrl(c.page, folders), expected);
    }
}

} // namespace
