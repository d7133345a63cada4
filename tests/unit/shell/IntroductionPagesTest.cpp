// The twenty pages, the paging turns at and between the ends, and the page texts.
#include <gtest/gtest.h>

#include <QSet>

#include "shell/IntroductionPages.h"

using shell::BadgeColor;
using shell::PageTurn;

namespace {

// Pages are numbered from 1, and the rows sampled include both ends of the range. The count in the
// last column tells introductionText how many numbered placeholders of the page's text take the
// name.
TEST(IntroductionPages, TableRowsAtTheEndsAndInBetween)
{
    struct Case
    {
        qint64 page;
        const char *picture;
        const char *key;
        int names;
    };
    const Case cases[] = {
        {1, "01intro", "introductionDescript1", 2},
        {2, "02reload", "introductionDescript2", 1},
        {4, "04format", "introductionDescript4", 0},
        {5, "05filename", "introductionDescript5", 3},
        {10, "10delay", "introductionDescript10", 3},
        {16, "16override", "introductionDescript16", 2},
        {17, "17shape", "introductionDescript17", 1},
        {19, "19settings", "introductionDescript19", 2},
        {20, "20support", "introductionDescript20", 0},
    };
    for (const Case &c : cases) {
        const auto page = shell::introductionPage(c.page);
        ASSERT_TRUE(page) << c.page;
        EXPECT_EQ(page->picture, QLatin1String(c.picture)) << c.page;
        EXPECT_EQ(page->textKey, QLatin1String(c.key)) << c.page;
        EXPECT_EQ(page->nameArguments, c.names) << c.page;
    }
    // 0 and 21 are the nearest numbers outside the range. The largest qint64 would turn into -1 if
    // it were narrowed to 32 bits, and would overflow if one were added to it.
    for (qint64 outside : {qint64(0), qint64(-1), qint64(21), std::numeric_limits<qint64>::max()})
        EXPECT_FALSE(shell::introductionPage(outside)) << outside;
}

TEST(IntroductionPages, EveryPageHasItsOwnPictureAndText)
{
    QStringList pictures, keys;
    for (qint64 page = 1; page <= 20; ++page) {
        const auto row = shell::introductionPage(page);
        ASSERT_TRUE(row);
        // The page number is padded with zeros to two digits, so the picture of page 7 must begin
        // with "07".
        EXPECT_TRUE(
            row->picture.startsWith(QStringLiteral("%1").arg(page, 2, 10, QLatin1Char('0'))))
            << row->picture.toStdString();
        pictures << row->picture;
        keys << row->textKey;
    }
    // A set drops duplicates, so the sizes agree only if no two pages share a picture, and
    // likewise for the keys below.
    EXPECT_EQ(pictures.size(), QSet<QString>(pictures.begin(), pictures.end()).size());
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size());
}

// One turn and what it should report. An empty target means that there is no turn. An empty back
// or forward means that the turn carries no value for that button, which is not the same as false.
struct TurnCase
{
    qint64 from;
    std::optional<qint64> to;
    BadgeColor badge;
    std::optional<bool> back, forward;
};

void expectTurn(const std::optional<PageTurn> &turn, const TurnCase &c)
{
    // Without a target there is nothing to compare, so the badge and the buttons of such a case
    // are only fillers.
    if (!c.to) {
        EXPECT_FALSE(turn) << "from " << c.from;
        return;
    }
    // This leaves only the helper, so the caller's loop still goes on to its next case.
    ASSERT_TRUE(turn) << "from " << c.from;
    EXPECT_EQ(turn->page, *c.to);
    EXPECT_EQ(turn->badge, c.badge) << "from " << c.from;
    EXPECT_EQ(turn->backEnabled, c.back) << "from " << c.from;
    EXPECT_EQ(turn->forwardEnabled, c.forward) << "from " << c.from;
}

TEST(IntroductionPages, TurningBack)
{
    // Button values come only with a turn that leaves or reaches an end: 2 to 1 switches back off
    // and forward on, 20 to 19 switches both on, and 3 to 2 carries neither. Red marks the arrival
    // at page 1.
    const TurnCase cases[] = {
        {1, std::nullopt, BadgeColor::Orange, {}, {}},
        {0, std::nullopt, BadgeColor::Orange, {}, {}},
        {21, std::nullopt, BadgeColor::Orange, {}, {}},
        {2, 1, BadgeColor::Red, false, true},
        {3, 2, BadgeColor::Orange, {}, {}},
        {11, 10, BadgeColor::Orange, {}, {}},
        {20, 19, BadgeColor::Orange, true, true},
    };
    for (const TurnCase &c : cases)
        expectTurn(shell::turnBack(c.from), c);
}

TEST(IntroductionPages, TurningForward)
{
    // The mirror image of turning back: leaving page 1 switches both buttons on, and reaching page
    // 20 switches forward off and turns the badge red.
    const TurnCase cases[] = {
        {20, std::nullopt, BadgeColor::Orange, {}, {}},
        {0, std::nullopt, BadgeColor::Orange, {}, {}},
        {21, std::nullopt, BadgeColor::Orange, {}, {}},
        {1, 2, BadgeColor::Orange, true, true},
        {2, 3, BadgeColor::Orange, {}, {}},
        {18, 19, BadgeColor::Orange, {}, {}},
        {19, 20, BadgeColor::Red, true, false},
    };
    for (const TurnCase &c : cases)
        expectTurn(shell::turnForward(c.from), c);
}

TEST(IntroductionPages, BadgeColours)
{
    // The extra parentheses keep the macro from taking the commas between the braces as separators
    // of its own arguments.
    EXPECT_EQ(shell::badgeColor(BadgeColor::Orange), (Color {1.0, 0.5, 0.0, 1.0}));
    EXPECT_EQ(shell::badgeColor(BadgeColor::Red), (Color {1.0, 0.0, 0.0, 1.0}));
}

TEST(IntroductionPages, TextsTakeTheNameOnlyWhereThePageSaysSo)
{
    struct Case
    {
        const char *text;
        // The highest placeholder number that is replaced, not the number of replacements: with 1,
        // both placeholders of "%1%1" take the name.
        int names;
        const char *name;
        const char *expected;
    };
    // The digits after a percent sign are read as one whole number. With a count of 3, "%10" is
    // therefore placeholder 10 and stays, instead of becoming "App0", and a number too long for
    // any integer type stays as well.
    const Case cases[] = {
        // Without name arguments the text is never a format.
        {"From 100% down to 5%1 %2", 0, "App", "From 100% down to 5%1 %2"},
        {"Welcome to %1. %1 takes shots.", 2, "App", "Welcome to App. App takes shots."},
        {"%1 numbers, %1 overwrites, %1 adds", 3, "App", "App numbers, App overwrites, App adds"},
        // Numbered placeholders up to the count, each with the name.
        {"%1 and %2 and %3", 2, "App", "App and App and %3"},
        {"%1%1", 1, "App", "AppApp"},
        // A name holding a placeholder is put in as it stands, in one pass.
        {"%1 then %2", 2, "A%2B", "A%2B then A%2B"},
        {"%1", 1, "%1", "%1"},
        // Percent signs that are no placeholder stay.
        {"100% of %1, %0 and %", 1, "App", "100% of App, %0 and %"},
        {"%10 is not %1", 3, "App", "%10 is not App"},
        {"%99999999999999999999", 3, "App", "%99999999999999999999"},
        {"", 2, "App", ""},
        {"%1", 1, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            shell::introductionText(QString::fromUtf8(c.text), c.names, QString::fromUtf8(c.name)),
            QString::fromUtf8(c.expected))
            << c.text;
    }
}

} // namespace
