/*
 * Turns a menu outlet's name into the localization key of its title. A table of exceptions is
 * searched first, and a name it lacks goes through the general rule, which drops a final "Menu",
 * raises the first letter and puts "makeMenu" in front.
 */
#include "shell/MenuTitleKey.h"

#include <QLatin1StringView>

namespace shell {

namespace {

// Pairs an outlet name with its full key. Both are views that own no text, which works because the
// table fills them from string literals.
struct KeyException
{
    QLatin1StringView outlet;
    QLatin1StringView key;
};

using namespace Qt::Literals::StringLiterals;

// The items whose keys do not follow the rule.
constexpr KeyException keyExceptions[] = {
    {"appHideapp"_L1, "makeMenuAppHide"_L1},
    {"editFindfind"_L1, "makeMenuEditFindFind"_L1},
    {"editFindreplace"_L1, "makeMenuEditFindReplace"_L1},
    {"editFindnext"_L1, "makeMenuEditFindNext"_L1},
    {"editFindprev"_L1, "makeMenuEditFindPrev"_L1},
    {"editFinduseselect"_L1, "makeMenuEditFindUseselect"_L1},
    {"editFindjump"_L1, "makeMenuEditFindJump"_L1},
    {"editSpellshow"_L1, "makeMenuEditSpellShow"_L1},
    {"editSpellcheckdoc"_L1, "makeMenuEditSpellCheckdoc"_L1},
    {"editSpellcheckspell"_L1, "makeMenuEditSpellCheckspell"_L1},
    {"editSpellcheckgrammar"_L1, "makeMenuEditSpellCheckgram"_L1},
    {"editSpellcorrect"_L1, "makeMenuEditSpellCorrect"_L1},
    {"editSubstshow"_L1, "makeMenuSubstShow"_L1},
    {"editSubstsmartcopy"_L1, "makeMenuSubstSmartcopy"_L1},
    {"editSubstsmartquotes"_L1, "makeMenuSubstSmartquo"_L1},
    {"editSubstsmartdashes"_L1, "makeMenuSubstSmartdash"_L1},
    {"editSubstsmartlinks"_L1, "makeMenuSubstSmartlinks"_L1},
    {"editSubstdata"_L1, "makeMenuSubstData"_L1},
    {"editSubsttext"_L1, "makeMenuSubstText"_L1},
    {"editTransupper"_L1, "makeMenuEditTransformUpp"_L1},
    {"editTranslower"_L1, "makeMenuEditTransformLow"_L1},
    {"editTranscapital"_L1, "makeMenuEditTransformCap"_L1},
    {"editSpeechstart"_L1, "makeMenuEditSpeechStart"_L1},
    {"editSpeechstop"_L1, "makeMenuEditSpeechStop"_L1},
    {"markerShow"_L1, "makeMenuMarkerMarkerShow"_L1},
    {"markerHide"_L1, "makeMenuMarkerMarkerHide"_L1},
    {"markerColors"_L1, "makeMenuMarkerMarkercolors"_L1},
    {"markerColor0"_L1, "makeMenuMarkerMarkercolor0"_L1},
    {"markerColor1"_L1, "makeMenuMarkerMarkercolor1"_L1},
    {"markerColor2"_L1, "makeMenuMarkerMarkercolor2"_L1},
    {"markerColor3"_L1, "makeMenuMarkerMarkercolor3"_L1},
    {"markerColor4"_L1, "makeMenuMarkerMarkercolor4"_L1},
    {"screenshotReload0"_L1, "makeMenuScreenshotReloadnow"_L1},
    {"screenshotReload1"_L1, "makeMenuScreenshotReload5secs"_L1},
    {"screenshotReload2"_L1, "makeMenuScreenshotReload10secs"_L1},
};

} // namespace

QString menuTitleKey(const QString &outletName)
{
    // The exceptions must come before the rule, since the rule would also accept these names and
    // give a different key: "editSpellcheckgrammar" would become "makeMenuEditSpellcheckgrammar"
    // instead of "makeMenuEditSpellCheckgram". The comparison is exact, including case.
    for (const KeyException &exception : keyExceptions) {
        if (outletName == exception.outlet)
            return exception.key;
    }
    QStringView name(outletName);
    // Case matters here too, so only a capitalised "Menu" at the very end is dropped.
    if (name.endsWith(u"Menu"))
        name.chop(4);
    // An empty name, or one that is just "Menu", has no first letter to raise, and first(1) and
    // sliced(1) need at least one character.
    if (name.isEmpty())
        return QString();
    // Only the first character changes; capitals further on are kept, as in "fileNew".
    return "makeMenu"_L1 + name.first(1).toString().toUpper() + name.sliced(1).toString();
}

} // namespace shell
