// The slot and switch tables against the stored format: the rows a fresh database has, what their
// created value "0" stands for, and the rows the readers and writers name.
#include "store/PreferenceSlots.h"
#include "store/SettingsDatabase.h"
#include "store/StoreDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace store;

namespace {

// The slots in use as the stored format lists them: the row, and what a fresh row stands for.
struct SlotCase
{
    PreferenceSlot slot;
    const char *row;
    SlotKind kind;
    int freshNumber; // whole-number slots: what "0" stands for
};

const SlotCase slotCases[] = {
    {PreferenceSlot::OpenFolder, "Value00", SlotKind::Folder, 0},
    {PreferenceSlot::ExportFolder, "Value01", SlotKind::Folder, 0},
    {PreferenceSlot::ExportFormat, "Value02", SlotKind::WholeNumber, 0}, // the selection entry
    {PreferenceSlot::ExportQuality, "Value03", SlotKind::WholeNumber, 85},
    {PreferenceSlot::CursorsFolder, "Value04", SlotKind::CursorsFolder, 0},
};

class FreshDatabase : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QStringList freshValues(const TableSpec &spec)
    {
        const QString file = folder.filePath(QString::fromLatin1(spec.table));
        EXPECT_EQ(openCreate(file, spec), CreateResult::Created);
        return readValues(file, spec).value_or(QStringList());
    }
    QTemporaryDir folder;
};

TEST_F(FreshDatabase, EverySlotOfTheTableIsItsRowAndReadsAsUnset)
{
    const QStringList values = freshValues(preferencesTable());
    ASSERT_EQ(values.size(), 100);
    ASSERT_EQ(preferenceSlots().size(), std::size(slotCases));
    for (std::size_t n = 0; n < std::size(slotCases); ++n) {
        const SlotCase &c = slotCases[n];
        SCOPED_TRACE(c.row);
        const PreferenceSlotInfo &info = preferenceSlots()[n];
        EXPECT_EQ(info.slot, c.slot);
        EXPECT_EQ(&slotInfo(c.slot), &info);
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(slotField(c.slot), QLatin1String(c.row));
        // The list position of the slot is the row's place in the table.
        EXPECT_EQ(preferencesTable().rowNames.at(int(c.slot)), QLatin1String(c.row));
        EXPECT_EQ(slotText(values, c.slot), QStringLiteral("0"));
        EXPECT_TRUE(isUnsetText(slotText(values, c.slot)));
        if (c.kind == SlotKind::WholeNumber) {
            EXPECT_EQ(slotNumber(values, c.slot), c.freshNumber);
        }
        if (c.kind == SlotKind::Folder) {
            EXPECT_EQ(slotFolder(values, c.slot, [](const QString &) { return true; }),
                      documentsFolder());
        }
    }
}

TEST(PreferenceSlotValues, StoredTextsReadAsTheirSlotsSay)
{
    const struct
    {
        const char *stored;
        int quality;
    } numbers[] = {{"70", 70}, {"0", 85}, {"", 85}, {"100", 100}, {"55%", 55}, {"abc", 0}};
    for (const auto &c : numbers) {
        QStringList values(100, QStringLiteral("0"));
        values[3] = QString::fromUtf8(c.stored);
        EXPECT_EQ(slotNumber(values, PreferenceSlot::ExportQuality), c.quality) << c.stored;
    }
    // A list that does not hold the slot (a database that could not be read) reads as fresh.
    EXPECT_EQ(slotNumber({}, PreferenceSlot::ExportQuality), 85);
    EXPECT_EQ(slotText({}, PreferenceSlot::CursorsFolder), QStringLiteral("0"));

    // A folder slot: the stored folder while it exists; "0", the empty text, or a folder that
    // is gone: the Documents folder, even where "0" names a file of the working folder.
    QTemporaryDir kept;
    ASSERT_TRUE(kept.isValid());
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(kept.path()));
    QFile zero(QStringLiteral("0"));
    ASSERT_TRUE(zero.open(QIODevice::WriteOnly));
    zero.close();
    const auto exists = [](const QString &path) { return QFileInfo::exists(path); };
    const struct
    {
        QString stored;
        QString shown;
    } folders[] = {
        {kept.path(), kept.path()},
        {QStringLiteral("0"), documentsFolder()},
        {QString(), documentsFolder()},
        {kept.path() + QStringLiteral("/gone"), documentsFolder()},
    };
    for (const auto &c : folders) {
        for (const PreferenceSlot slot :
             {PreferenceSlot::OpenFolder, PreferenceSlot::ExportFolder}) {
            QStringList values(100, QStringLiteral("0"));
            values[int(slot)] = c.stored;
            EXPECT_EQ(slotFolder(values, slot, exists), c.shown) << c.stored.toStdString();
        }
    }
    QDir::setCurrent(working);
}

TEST_F(FreshDatabase, GeneralSwitchesAreTheirRowsAndStartOff)
{
    const QStringList values = freshValues(generalTable());
    ASSERT_EQ(values.size(), 24);
    const char *rows[] = {"Value01", "Value02", "Value03", "Value04", "Value05", "Value06",
                          "Value07", "Value08", "Value09", "Value10", "Value11", "Value12"};
    ASSERT_EQ(std::size(rows), std::size_t(shownSwitchCount));
    for (int n = 1; n <= shownSwitchCount; ++n) {
        EXPECT_EQ(switchField(n), QLatin1String(rows[n - 1]));
        EXPECT_EQ(generalTable().rowNames.at(n - 1), QLatin1String(rows[n - 1]));
        EXPECT_FALSE(isSwitchOn(values, n)) << n;
    }
    // The switches something reads, by their rows.
    const struct
    {
        GeneralSwitch number;
        const char *row;
    } read[] = {
        {GeneralSwitch::CentredMainWindow, "Value01"},
        {GeneralSwitch::NoIntroduction, "Value02"},
        {GeneralSwitch::DeletePresetUnasked, "Value03"},
        {GeneralSwitch::AlwaysNumbered, "Value04"},
        {GeneralSwitch::OpenDestination, "Value05"},
        {GeneralSwitch::CountdownInCorner, "Value06"},
        {GeneralSwitch::LoadSettingsAtLaunch, "Value07"},
        {GeneralSwitch::NoCountdownMarker, "Value08"},
    };
    ASSERT_EQ(generalSwitches().size(), std::size(read));
    for (std::size_t n = 0; n < std::size(read); ++n) {
        EXPECT_EQ(generalSwitches()[n].number, read[n].number);
        EXPECT_EQ(switchField(read[n].number), QLatin1String(read[n].row));
    }

    // A stored "1" turns exactly its switch on; the written texts are "1" and "0".
    EXPECT_EQ(switchText(true), QStringLiteral("1"));
    EXPECT_EQ(switchText(false), QStringLiteral("0"));
    const QString file = folder.filePath(QStringLiteral("General"));
    ASSERT_EQ(updateValue(file, generalTable(), switchText(true),
                          switchField(GeneralSwitch::LoadSettingsAtLaunch)),
              UpdateResult::Written);
    const QStringList stored = readValues(file, generalTable()).value_or(QStringList());
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(isSwitchOn(stored, n), n == 7) << n;
    EXPECT_FALSE(isSwitchOn({}, GeneralSwitch::NoIntroduction));
}

} // namespace
