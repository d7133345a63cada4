// The cursor, glow and corner pop-ups as the start-up and the preferences' Save build them.
#include "LaunchedApp.h"

#include <QDir>
#include <QIcon>

#include "capture/CursorCatalogue.h"
#include "platform/CursorTheme.h"
#include "shell/Localized.h"
#include "store/FolderRecord.h"
#include "toolkit/Picture.h"

namespace {

using Catalogues = apptest::LaunchedTest;

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

TEST_F(Catalogues, CursorPopupHoldsTheBuiltInCursorsAtStartUp)
{
    // Comparing the whole lists checks the number, the order and the texts of the items at once.
    EXPECT_EQ(itemTexts(d().cursorPButton1), capture::builtInCursorNames());
    // Fatal, because the loop below reads the entries up to index 14.
    ASSERT_EQ(d().cursorArray.size(), 15);
    EXPECT_EQ(d().cursorPButton1->currentIndex(), 0);
    EXPECT_TRUE(d().cursorPButton1->itemIcon(0).isNull());
    for (int i = 1; i < 15; ++i) {
        // A theme may lack some of the cursors, so an icon is expected exactly where the entry
        // holds a picture.
        const bool hasPicture = d().cursorArray[i].contains(QStringLiteral("image"));
        EXPECT_EQ(!d().cursorPButton1->itemIcon(i).isNull(), hasPicture) << i;
    }
    // The theme of the test machine has an arrow.
    EXPECT_TRUE(d().cursorArray[1].contains(QStringLiteral("image")));
}

TEST_F(Catalogues, FolderCursorsNeedTheExactFolderAndAnExistingRecord)
{
    const QString folder = platform::systemCursorsFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "no cursor theme with a cursors folder";
    // Each row pairs slot 4 of the preferences with a folder record. The first row, where both
    // name the same existing folder, gets the 23 folder cursors on top of the 15 built-in ones, 38
    // in all; the other rows stay at 15.
    const struct
    {
        const char *name;
        QString slot4;
        bool writeRecord;
        // Has no effect in a row whose writeRecord is false.
        QString recordPath;
        int items;
    } cases[] = {
        {"exact folder and record", folder, true, folder, 38},
        {"no record file", folder, false, folder, 15},
        {"record names nothing", folder, true, folder + QStringLiteral("-gone"), 15},
        {"record with empty path", folder, true, QString(), 15},
        {"trailing slash", folder + QLatin1Char('/'), true, folder, 15},
        {"other letter case", folder.toUpper(), true, folder, 15},
        {"unset", QStringLiteral("0"), true, folder, 15},
        {"empty", QString(), true, folder, 15},
    };
    for (const auto &c : cases) {
        // The row before may have left a record. Without this removal the second row would still
        // find the one written by the first and get 38 items.
        QFile::remove(d().filePath3());
        if (c.writeRecord) {
            ASSERT_TRUE(store::writeFolderRecord(d().filePath3(), {c.recordPath, {}}));
        }
        d().preferenceArray = QStringList {"0", "0", "0", "0", c.slot4};
        // The array and the pop-up are emptied by hand, so the counts below are what this one call
        // has put in.
        d().cursorArray.clear();
        d().cursorPButton1->clear();
        d().makeCursorPopup();
        EXPECT_EQ(d().cursorPButton1->count(), c.items) << c.name;
        EXPECT_EQ(d().cursorArray.size(), c.items) << c.name;
        if (c.items == 38) {
            // The built-in cursors take the indices 0 to 14, so 15 is the first folder cursor and
            // 37 the last.
            EXPECT_EQ(d().cursorPButton1->itemText(15), QStringLiteral("Cell"));
            EXPECT_EQ(d().cursorPButton1->itemText(37), QStringLiteral("Zoom out"));
        }
    }
    // A list without slot 4 counts as unset.
    d().preferenceArray.clear();
    d().cursorArray.clear();
    d().cursorPButton1->clear();
    d().makeCursorPopup();
    EXPECT_EQ(d().cursorPButton1->count(), 15);

    // The folder cleared after a folder cursor was chosen: 38 items shrink to 15 and the
    // rebuilt pop-up starts at its first item.
    ASSERT_TRUE(store::writeFolderRecord(d().filePath3(), {folder, {}}));
    d().preferenceArray = QStringList {"0", "0", "0", "0", folder};
    d().cursorArray.clear();
    d().cursorPButton1->clear();
    d().makeCursorPopup();
    ASSERT_EQ(d().cursorPButton1->count(), 38);
    // Picks an index that will no longer exist once the list is back to 15 items.
    d().cursorPButton1->setCurrentIndex(37);
    d().preferenceArray = QStringList {"0", "0", "0", "0", QString()};
    d().cursorArray.clear();
    d().cursorPButton1->clear();
    d().makeCursorPopup();
    EXPECT_EQ(d().cursorPButton1->count(), 15);
    EXPECT_EQ(d().cursorPButton1->currentIndex(), 0);
}

TEST_F(Catalogues, GlowPopupShowsSixteenBlackSilhouettes)
{
    // Both sizes are fatal checks, because the loop indexes the pop-up and the array together.
    ASSERT_EQ(d().glowPButton1->count(), 16);
    ASSERT_EQ(d().glowArray.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const QString title = localized(QStringLiteral("glowShape%1").arg(i));
        EXPECT_EQ(d().glowPButton1->itemText(i), title);
        EXPECT_FALSE(d().glowPButton1->itemIcon(i).isNull()) << i;
        const Picture picture = d().glowArray[i].value(QStringLiteral("image")).value<Picture>();
        ASSERT_EQ(picture.size, QSizeF(16, 16)) << i;
        // Black, fading to transparent at the outline's edge; never another colour.
        int black = 0;
        // In this format the colours are not scaled by alpha, so a faint edge pixel of another
        // colour still shows its full channel values.
        const QImage pixels = picture.image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb p = pixels.pixel(x, y);
                // The combined value is 0 exactly when all three channels are 0.
                EXPECT_EQ(qRed(p) | qGreen(p) | qBlue(p), 0) << i;
                // Adds 1 for each fully opaque pixel. The check after the loops then fails for a
                // picture that is transparent or faint throughout.
                black += qAlpha(p) == 255;
            }
        }
        EXPECT_GT(black, 0) << i;
    }
    // The first glow is a disc: its corners stay transparent.
    const Picture disc = d().glowArray[0].value(QStringLiteral("image")).value<Picture>();
    // In a 16 by 16 picture (0, 0) is a corner and (8, 8) lies next to the centre.
    EXPECT_EQ(qAlpha(disc.image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(disc.image.pixel(8, 8)), 255);
}

TEST_F(Catalogues, CornerPopupHasFiveTitlesIndexedByCorner)
{
    // The expected titles come from the same keys and translations as the application's, so the
    // test does not depend on the language. Item 0 is also checked against its literal key, which
    // pins the start of the order.
    QStringList titles;
    for (const QString &key : capture::cornerTitleKeys())
        titles << localized(key);
    EXPECT_EQ(itemTexts(d().startPButton1), titles);
    EXPECT_EQ(d().startPButton1->itemText(0), localized(QStringLiteral("mainStartPopup0")));
}

} // namespace
