// Localized texts: the English table, missing keys, the application name in format texts, and
// the choice of a table by language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "shell/Localized.h"
#include "shell/StringTable.h"

namespace {

TEST(Localized, GivesTheEnglishTextOfAKey)
{
    EXPECT_EQ(localized(QStringLiteral("makeMenuFile")), QStringLiteral("File"));
    EXPECT_EQ(localized(QStringLiteral("controlToolbarReload")), QStringLiteral("Reload"));
}

TEST(Localized, ShowsAMissingKeyAsTheKeyItself)
{
    // Lookup is exact, with no folding of case and no trimming: makemenufile differs from the real
    // key makeMenuFile only in its capitals, and the last one only in the space at its end, yet
    // both come back unchanged instead of as File.
    for (const char *key : {"noSuchKey", "", "makemenufile", "makeMenuFile "})
        EXPECT_EQ(localized(QLatin1String(key)), QLatin1String(key)) << '"' << key << '"';
}

TEST(Localized, FormatTextsTakeTheApplicationName)
{
    const std::pair<const char *, const char *> cases[] = {
        {"makeMenuAppAbout", "About PointerShot"},
        {"makeMenuAppHide", "Hide PointerShot"},
        {"makeMenuAppQuit", "Quit PointerShot"},
        {"printErrorNSPrintOperation", "PointerShot could not start printing."},
    };
    for (const auto &[key, text] : cases)
        EXPECT_EQ(localized(QLatin1String(key)).arg(QStringLiteral("PointerShot")),
                  QLatin1String(text))
            << key;
    // Every placeholder of a page text takes the name.
    const QString page5
        = localized(QStringLiteral("introductionDescript5")).arg(QStringLiteral("Qzx"));
    // One arg() call replaces every occurrence of the lowest numbered placeholder, so three %1
    // become three names at once. Qzx is not a word the text would hold by itself. The 3 has to
    // agree with the fifth entry of names in PageTextsHoldOnePlaceholderPerName.
    EXPECT_EQ(page5.count(QStringLiteral("Qzx")), 3);
    EXPECT_FALSE(page5.contains(QLatin1Char('%')));
}

// Every key the program looks up has an English text.
TEST(Localized, EveryKeyHasAnEnglishText)
{
    // The list is kept by hand: a key added to the program has to be added here too. Spelling is
    // part of the key, so controlpreferencesOther, with its small p, stays as it is. The loops
    // below append further numbered and lettered families.
    QStringList keys = {
        "makeMenuFile",
        "makeMenuEdit",
        "makeMenuPreset",
        "makeMenuMarker",
        "makeMenuScreenshot",
        "makeMenuToolbar",
        "makeMenuWindow",
        "makeMenuHelp",
        "makeMenuAppAbout",
        "makeMenuAppHide",
        "makeMenuAppQuit",
        "makeMenuAppPreferences",
        "makeMenuAppQuicktour",
        "makeMenuAppSavesettings",
        "makeMenuAppLoadsettings",
        "makeMenuAppDefaultsettings",
        "makeMenuAppServices",
        "makeMenuAppHideothers",
        "makeMenuAppShowall",
        "makeMenuFileNew",
        "makeMenuFileOpen",
        "makeMenuFileClose",
        "makeMenuFileSave",
        "makeMenuFileSaveAs",
        "makeMenuFileExport",
        "makeMenuFilePrintsetup",
        "makeMenuFilePrint",
        "makeMenuEditUndo",
        "makeMenuEditRedo",
        "makeMenuEditCut",
        "makeMenuEditCopy",
        "makeMenuEditPaste",
        "makeMenuEditPastematch",
        "makeMenuEditDelete",
        "makeMenuEditSelectall",
        "makeMenuEditFind",
        "makeMenuEditSpelling",
        "makeMenuEditSubstitute",
        "makeMenuEditTransform",
        "makeMenuEditSpeech",
        "makeMenuEditFindFind",
        "makeMenuEditFindReplace",
        "makeMenuEditFindNext",
        "makeMenuEditFindPrev",
        "makeMenuEditFindUseselect",
        "makeMenuEditFindJump",
        "makeMenuEditSpellShow",
        "makeMenuEditSpellCheckdoc",
        "makeMenuEditSpellCheckspell",
        "makeMenuEditSpellCheckgram",
        "makeMenuEditSpellCorrect",
        "makeMenuSubstShow",
        "makeMenuSubstSmartcopy",
        "makeMenuSubstSmartquo",
        "makeMenuSubstSmartdash",
        "makeMenuSubstSmartlinks",
        "makeMenuSubstData",
        "makeMenuSubstText",
        "makeMenuEditTransformUpp",
        "makeMenuEditTransformLow",
        "makeMenuEditTransformCap",
        "makeMenuEditSpeechStart",
        "makeMenuEditSpeechStop",
        "makeMenuPresetAdd",
        "makeMenuPresetDelete",
        "makeMenuPresetRename",
        "makeMenuMarkerMarkerShow",
        "makeMenuMarkerMarkerHide",
        "makeMenuMarkerMarkercolors",
        "makeMenuMarkerMarkercolor0",
        "makeMenuMarkerMarkercolor1",
        "makeMenuMarkerMarkercolor2",
        "makeMenuMarkerMarkercolor3",
        "makeMenuMarkerMarkercolor4",
        "makeMenuScreenshotPosition",
        "makeMenuScreenshotReloadnow",
        "makeMenuScreenshotReload5secs",
        "makeMenuScreenshotReload10secs",
        "makeMenuScreenshotTake",
        "makeMenuToolbarShow",
        "makeMenuToolbarCustomize",
        "makeMenuWindowMinimize",
        "makeMenuWindowZoom",
        "makeMenuWindowFocus",
        "makeMenuWindowShow",
        "makeMenuWindowBringfront",
        "makeMenuHelpUserguide",
        "makeMenuHelpSupport",
        "controlAccessory3Labela",
        "controlAccessory3Labelb",
        "controlAccessory3Labelc",
        "controlAccessory3CancelButton",
        "controlAccessory3NextButton",
        "controlIntroductionWindow",
        "controlIntroductionDont",
        "controlPreferencesClose1",
        "controlPreferencesSave1",
        "controlPreferencesSomeLabel",
        "controlPreferencesTabName0",
        "controlPreferencesTabName1",
        "controlPreferencesOpenfolderTitle",
        "controlPreferencesOpenfolderLabel",
        "controlPreferencesOpenfolderDefault",
        "controlPreferencesExportfolderTitle",
        "controlPreferencesExportfolderLabel",
        "controlPreferencesExportfolderDefault",
        "controlPreferencesExportCursorTitle",
        "controlPreferencesCursorsfolderLabel",
        "controlPreferencesCursorsWarn",
        "controlPreferencesCursorsDismiss",
        "controlPreferencesExportingBox",
        "controlPreferencesExportingLabel1",
        "controlPreferencesExportingLabel2",
        "controlPreferencesExportingSelection",
        "controlPreferencesOpenOther",
        "controlpreferencesOther",
        "controlToolbarPreferences",
        "controlToolbarSaveshot",
        "controlToolbarReload",
        "controlMainMouseButton",
        "controlMainOverrideButton",
        "controlMainGlowButton",
        "controlMainSelectButton",
        "controlMainShowButton",
        "controlMainWriteButton",
        "controlMainClipButton",
        "controlMainDelayButton",
        "controlDelayAbortlabel4",
        "tooltipMainpointField1a",
        "tooltipMainpointField1b",
        "tooltipMainsizeField1a",
        "tooltipMainsizeField1b",
        "statusMessage1a",
        "statusMessage1b",
        "statusMessage1c",
        "statusMessage1d",
        "statusMessageStoredKeptAside",
        "statusMessageStoredDamaged",
        "statusMessageStoredBusy",
        "statusMessageStoredNotAFile",
        "statusMessageStoredNotStored",
        "accessHelpSupport",
        "accessHelpuserguide",
        "accessYes",
        "accessCancel",
        "deletePresetMessage",
        "deletePresetDelete",
        "deletePresetCancel",
        "presetAddMessage",
        "presetAddDefault",
        "presetAddAdd",
        "presetAddCancel",
        "presetRenameMessage",
        "presetRenameRename",
        "presetRenameCancel",
        "exportSelectExportfolderMessage",
        "exportSelectExportfolderTitle",
        "exportImageSelectFilePath",
        "exportImageTitle",
        "exportImageUntitleFileName",
        "exportImageSavingNewImage",
        "openFileMessage",
        "openFileTitle",
        "printErrorNSPrintOperation",
    };
    // Each loop includes both of its ends, so this one adds 12 keys. The families do not start
    // alike: glowShape and mainStartPopup count from 0, the other numbered ones from 1.
    for (int n = 1; n <= 12; ++n)
        keys << QStringLiteral("controlPreferencesGeneral%1").arg(n);
    for (char c = 'a'; c <= 'e'; ++c)
        keys << QStringLiteral("controlMainTitleLabel1") + QLatin1Char(c);
    for (char c = 'a'; c <= 'k'; ++c)
        keys << QStringLiteral("controlMainLabel1") + QLatin1Char(c);
    for (int n = 1; n <= 30; ++n)
        keys << QStringLiteral("delaySec%1").arg(n);
    for (int n = 0; n <= 15; ++n)
        keys << QStringLiteral("glowShape%1").arg(n);
    for (int n = 0; n <= 4; ++n)
        keys << QStringLiteral("mainStartPopup%1").arg(n);
    for (int n = 1; n <= 20; ++n)
        keys << QStringLiteral("introductionDescript%1").arg(n);

    // These totals guard the list itself, not the table: a line lost or doubled by an edit changes
    // the count, since filter() keeps duplicates. All 88 come from the literal list, none from the
    // loops.
    EXPECT_EQ(keys.filter(QRegularExpression(QStringLiteral("\\AmakeMenu"))).size(), 88);
    // In the literal list 40 keys begin with control, and the loops add 12 for
    // controlPreferencesGeneral, 5 for controlMainTitleLabel1 and 11 for controlMainLabel1, which
    // makes 68. Whoever adds a control key raises this number by one.
    EXPECT_EQ(keys.filter(QRegularExpression(QStringLiteral("\\Acontrol"))).size(), 68);
    for (const QString &key : keys)
        EXPECT_FALSE(localized(key).isEmpty()) << key.toStdString();
}

// Texts that take the name hold one %1 per name; the others hold none, so that a percent
// sign in them is shown as written.
TEST(Localized, PageTextsHoldOnePlaceholderPerName)
{
    // Entry 0 belongs to page 1, hence names[page - 1] below. The table is tied to the English
    // wording: a page rewritten to say the name once more needs its entry raised too.
    const int names[20] = {2, 1, 2, 0, 3, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0, 2, 1, 0, 2, 0};
    for (int page = 1; page <= 20; ++page) {
        const QString text = localized(QStringLiteral("introductionDescript%1").arg(page));
        EXPECT_EQ(text.count(QStringLiteral("%1")), names[page - 1]) << page;
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("%[2-9]"))), 0) << page;
    }
    for (const char *key :
         {"makeMenuAppAbout", "makeMenuAppHide", "makeMenuAppQuit", "printErrorNSPrintOperation"})
        EXPECT_EQ(localized(QLatin1String(key)).count(QStringLiteral("%1")), 1) << key;
}

// The names run from the most specific to the most general, and English closes each list as the
// last resort.
TEST(StringTables, NamesToTryForALocale)
{
    // de_DE gives its full name, then its language de, then en. For en_GB the language is already
    // en, so en is listed once and not twice. The C locale has no language or country to name and
    // goes straight to en.
    const std::pair<const char *, QStringList> cases[] = {
        {"de_DE", {"de_DE", "de", "en"}},
        {"en_GB", {"en_GB", "en"}},
        {"en_US", {"en_US", "en"}},
        {"C", {"en"}},
    };
    for (const auto &[locale, names] : cases)
        EXPECT_EQ(shell::stringTableNames(QLocale(QLatin1String(locale))), names) << locale;
}

// Every test gets its own temporary folder, deleted with the fixture, so tables written by one
// test cannot be found by the next.
class StringFolder : public ::testing::Test
{
protected:
    // Creates or overwrites one table file. A failed ASSERT leaves only this helper, not the
    // calling test, which then goes on without the file.
    void write(const char *name, const QByteArray &content)
    {
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The local QFile is flushed and closed when it goes out of scope, so the content is on
        // disk before the caller reads it back by path.
        file.write(content);
    }
    QTemporaryDir folder;
};

// A language table wins over English; keys it lacks keep their English text.
TEST_F(StringFolder, LanguageTableOverEnglish)
{
    write("en.json", R"({"a": "Apple", "b": "Bread"})");
    write("de.json", R"({"a": "Apfel"})");
    // The names to try are de_AT, de and en, and the folder has no de_AT.json. The other two are
    // merged key by key: a comes from de.json as Apfel, and b, which de.json lacks, from en.json
    // as Bread.
    const shell::StringTable german
        = shell::loadStringTables(folder.path(), QLocale(QStringLiteral("de_AT")));
    EXPECT_EQ(german.value(QStringLiteral("a")), QStringLiteral("Apfel"));
    EXPECT_EQ(german.value(QStringLiteral("b")), QStringLiteral("Bread"));
    const shell::StringTable french
        = shell::loadStringTables(folder.path(), QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(french.value(QStringLiteral("a")), QStringLiteral("Apple"));
}

// A damaged or foreign table is read as empty, never as half a table.
TEST_F(StringFolder, DamagedTablesReadAsEmpty)
{
    // The truncated file has a complete pair for a before it breaks off, and still nothing of it
    // may be used. The array is valid JSON but not an object, so it has no keys. The binary
    // content is given its length because a constructor from a C string would stop at the leading
    // zero byte.
    const std::pair<const char *, QByteArray> cases[] = {
        {"truncated.json", R"({"a": "Apple", "b": )"},
        {"array.json", R"(["a", "b"])"},
        {"empty.json", ""},
        {"binary.json", QByteArray("\x00\x01\x02", 3)},
    };
    for (const auto &[name, content] : cases) {
        write(name, content);
        EXPECT_TRUE(shell::readStringTable(folder.filePath(QLatin1String(name))).isEmpty()) << name;
    }
    // A valid object with foreign values is treated differently: entries that are strings are kept
    // and the others are left out one by one, with no conversion. So a stays as Apple, while the
    // number n and the object o are dropped and the size is 1.
    write("mixed.json", R"({"a": "Apple", "n": 5, "o": {"x": "y"}})");
    const shell::StringTable mixed
        = shell::readStringTable(folder.filePath(QStringLiteral("mixed.json")));
    EXPECT_EQ(mixed.size(), 1);
    EXPECT_EQ(mixed.value(QStringLiteral("a")), QStringLiteral("Apple"));
    // A file that does not exist gives the same empty table as a damaged one; the caller cannot
    // tell the two apart from the result.
    EXPECT_TRUE(shell::readStringTable(folder.filePath(QStringLiteral("missing.json"))).isEmpty());
}

} // namespace
