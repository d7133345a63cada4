#pragma once

#include <QString>
#include <optional>

#include "toolkit/Color.h"

// The introduction's twenty pages and how the paging buttons move between them.
namespace shell {

inline constexpr qint64 firstIntroductionPage = 1;
inline constexpr qint64 lastIntroductionPage = 20;

struct IntroductionPage
{
    QString picture; // the bundle picture's name
    QString textKey; // the localization key of the page text
    int nameArguments; // 0: the text as it stands; k > 0: a format filled with the name k times
};

// The page of the number; nothing outside 1 to 20.
std::optional<IntroductionPage> introductionPage(qint64 page);

// The page text: the text unchanged for a page without name arguments; otherwise every
// placeholder %1 to %k replaced by the name in one pass (so a name holding "%2" stays as it is).
QString introductionText(const QString &text, int nameArguments, const QString &name);

enum class BadgeColor { Orange, Red };
Color badgeColor(BadgeColor color);

// One turn of the page: the page shown next, its badge colour, and the new enabled states of
// the back and forward buttons where the turn changes them.
struct PageTurn
{
    qint64 page;
    BadgeColor badge;
    std::optional<bool> backEnabled, forwardEnabled;
};

// The turn back from the page shown, or forward; nothing at the first or last page (or for a
// number outside the pages).
std::optional<PageTurn> turnBack(qint64 current);
std::optional<PageTurn> turnForward(qint64 current);

} // namespace shell
