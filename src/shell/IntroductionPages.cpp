/*
 * Looks up an introduction page, puts a name into its text and works out what a turn of the page
 * changes. No current page is kept here: the caller passes it to each turn and applies the
 * returned page, badge colour and button states.
 */
#include "shell/IntroductionPages.h"

#include <array>

namespace shell {

namespace {

struct PageRow
{
    const char *picture;
    int nameArguments;
};

// Row 0 belongs to page 1. The array's length follows lastIntroductionPage, so raising that
// constant without adding a row would leave a null picture name.
constexpr std::array<PageRow, lastIntroductionPage> pageRows {{
    {"01intro", 2},       {"02reload", 1},         {"03sharedfolder", 2},  {"04format", 0},
    {"05filename", 3},    {"06fullscreenshot", 0}, {"07clip", 0},          {"08preset1", 0},
    {"09preset2", 0},     {"10delay", 3},          {"11cursors", 2},       {"12additional1", 0},
    {"13additional2", 0}, {"14additional3", 0},    {"15mouseposition", 0}, {"16override", 2},
    {"17shape", 1},       {"18scale", 0},          {"19settings", 2},      {"20support", 0},
}};

} // namespace

std::optional<IntroductionPage> introductionPage(qint64 page)
{
    if (page < firstIntroductionPage || page > lastIntroductionPage)
        return std::nullopt;
    const PageRow &row = pageRows[std::size_t(page - 1)];
    return IntroductionPage {QString::fromLatin1(row.picture),
                             QStringLiteral("introductionDescript%1").arg(page), row.nameArguments};
}

QString introductionText(const QString &text, int nameArguments, const QString &name)
{
    if (nameArguments <= 0)
        return text;
    const auto isDigit = [&text](qsizetype at) {
        return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && isDigit(i + 1)) {
            // The whole number after the sign names the placeholder, as in QString::arg.
            qsizetype end = i + 1;
            int number = 0;
            for (; isDigit(end); ++end) {
                // Stops taking in digits once the number reaches 1000, so a long run cannot
                // overflow the int; end still moves past the whole run.
                if (number < 1000)
                    number = number * 10 + (text[end].unicode() - u'0');
            }
            // A number out of range keeps its text: with two name arguments "%2" becomes the name,
            // while "%12" reads as 12 and is copied as it stands.
            if (number >= 1 && number <= nameArguments) {
                result += name;
                // The loop's own increment then lands on the first character after the digits.
                i = end - 1;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

Color badgeColor(BadgeColor color)
{
    return color == BadgeColor::Red ? Color {1.0, 0.0, 0.0, 1.0} : Color {1.0, 0.5, 0.0, 1.0};
}

std::optional<PageTurn> turnBack(qint64 current)
{
    if (current <= firstIntroductionPage || current > lastIntroductionPage)
        return std::nullopt;
    // Empty button states tell the caller to leave that button as it is, which fits a turn between
    // two inner pages.
    PageTurn turn {current - 1, BadgeColor::Orange, {}, {}};
    if (turn.page == firstIntroductionPage) {
        turn.badge = BadgeColor::Red;
        turn.backEnabled = false;
        turn.forwardEnabled = true;
    } else if (turn.page == lastIntroductionPage - 1) {
        // Page 19 is reached from page 20, where forward was disabled, so it has to be enabled
        // again.
        turn.backEnabled = true;
        turn.forwardEnabled = true;
    }
    return turn;
}

std::optional<PageTurn> turnForward(qint64 current)
{
    if (current < firstIntroductionPage || current >= lastIntroductionPage)
        return std::nullopt;
    PageTurn turn {current + 1, BadgeColor::Orange, {}, {}};
    if (turn.page == lastIntroductionPage) {
        turn.badge = BadgeColor::Red;
        turn.backEnabled = true;
        turn.forwardEnabled = false;
    } else if (turn.page == firstIntroductionPage + 1) {
        // Page 2 is reached from page 1, where back was disabled, so this is where it comes on
        // again.
        turn.backEnabled = true;
        turn.forwardEnabled = true;
    }
    return turn;
}

} // namespace shell
