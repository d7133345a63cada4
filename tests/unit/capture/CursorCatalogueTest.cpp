// The cursor table's records and the pop-up title keys.
#include "capture/CursorCatalogue.h"

#include <gtest/gtest.h>

namespace {

// The side and the hot spot serve as a mark by which a test can recognise a cursor after it has
// passed through the records.
platform::CursorPicture cursorOf(int side, QPoint hotSpot)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return {image, hotSpot};
}

TEST(CursorTable, BuiltInEntriesKeepTheirPlacesNamesAndHotSpots)
{
    QList<platform::CursorPicture> standard;
    // Each cursor gets its own side, 10 to 23, and its own hot-spot x, 0 to 13. Record 0 is the
    // entry without a cursor, so standard[i] must turn up at record i + 1: the last, with side 23
    // and x 13, at record 14.
    for (int i = 0; i < 14; ++i)
        standard << cursorOf(10 + i, QPoint(i, 1));
    standard[5] = {}; // a cursor the theme lacks
    const QList<QVariantMap> records = capture::builtInCursorRecords(standard);
    ASSERT_EQ(records.size(), capture::kBuiltInCursorCount);

    EXPECT_EQ(records[0], QVariantMap({{"name", "As it is"}}));
    EXPECT_TRUE(capture::spriteOfRecord(records[0]).isNull());
    EXPECT_EQ(records[1].value("name"), "Arrow");
    EXPECT_EQ(records[14].value("name"), "I-beam vertical layout");

    const capture::CursorSprite arrow = capture::spriteOfRecord(records[1]);
    EXPECT_EQ(arrow.picture.size, QSizeF(10, 10));
    EXPECT_EQ(arrow.hotSpot, QPointF(0, 1));
    const capture::CursorSprite last = capture::spriteOfRecord(records[14]);
    EXPECT_EQ(last.picture.size, QSizeF(23, 23));
    EXPECT_EQ(last.hotSpot, QPointF(13, 1));

    // standard[5] was emptied above, so record 6 has its name but no image key. The entry is not
    // dropped, as that would shift every later cursor by one place.
    EXPECT_EQ(records[6].value("name"), "Pointing hand");
    EXPECT_TRUE(capture::spriteOfRecord(records[6]).isNull());
    EXPECT_FALSE(records[6].contains("image"));
}

TEST(CursorTable, FolderEntriesAreAlwaysTwentyThree)
{
    // Given 23 cursors or an empty list, the result has the same length and the same names at the
    // same positions, so an index into the table means the same entry whatever could be read.
    const QList<QVariantMap> full = capture::folderCursorRecords(
        QList<platform::CursorPicture>(23, cursorOf(24, QPoint(4, 4))));
    ASSERT_EQ(full.size(), capture::kFolderCursorCount);
    EXPECT_EQ(full.first().value("name"), "Cell");
    EXPECT_EQ(full[13].value("name"), "Resize northeast southwest");
    EXPECT_EQ(full.last().value("name"), "Zoom out");
    EXPECT_EQ(capture::spriteOfRecord(full.last()).hotSpot, QPointF(4, 4));

    // Unreadable cursors keep their positions, without a picture.
    const QList<QVariantMap> none = capture::folderCursorRecords({});
    ASSERT_EQ(none.size(), capture::kFolderCursorCount);
    EXPECT_EQ(none.last().value("name"), "Zoom out");
    EXPECT_TRUE(capture::spriteOfRecord(none.last()).isNull());
}

TEST(PopupTitles, KeysOfTheGlowAndCornerPopups)
{
    // The keys are numbered from 0, so sixteen of them end in 15, and the five corner keys end in
    // 4.
    const QStringList glow = capture::glowTitleKeys();
    ASSERT_EQ(glow.size(), 16);
    EXPECT_EQ(glow.first(), "glowShape0");
    EXPECT_EQ(glow.last(), "glowShape15");
    EXPECT_EQ(capture::cornerTitleKeys(),
              QStringList({"mainStartPopup0", "mainStartPopup1", "mainStartPopup2",
                           "mainStartPopup3", "mainStartPopup4"}));
}

} // namespace
