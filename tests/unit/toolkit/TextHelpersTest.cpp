#include "toolkit/TextHelpers.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include <limits>

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(TextHelpers, piecesAndCounts)
{
    const struct
    {
        const char *text, *separator;
        qint64 count;
        qint64 index;
        const char *piece;
    } cases[] = {
        {"a b c", " ", 3, 2, "c"},  {"a  b", " ", 3, 1, ""},   {"", " ", 0, 0, ""},
        {"abc", "", 0, 0, ""},      {"a,b,c", ",", 3, 1, "b"}, {"a,b,c", ",", 3, -1, ""},
        {"a,,b", ",", 3, 2, "b"},   {"abc", ",", 1, 0, "abc"}, {"a,b", ",", 2, 2, ""},
        {"x--y--", "--", 3, 2, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.separator);
        EXPECT_EQ(toolkit::NthCount(u(c.text), u(c.separator)), c.count);
        EXPECT_EQ(toolkit::NthString(u(c.text), u(c.separator), c.index), u(c.piece));
    }
}

TEST(TextHelpers, occurrencesAndWords)
{
    const struct
    {
        const char *search, *text;
        int count;
    } occurrences[] = {
        {"AB", "xabyAbz", 2}, {"aa", "aaaa", 2}, {"aa", "aaa", 1},
        {"", "abc", 0},       {"x", "", 0},      {"É", "été", 2},
    };
    for (const auto &c : occurrences) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toolkit::countOccurences_inText(u(c.search), u(c.text)), c.count);
    }
    EXPECT_EQ(toolkit::countWords(u("Hello , world .")), 2);
    EXPECT_EQ(toolkit::countWords(u("one  two")), 2);
    EXPECT_EQ(toolkit::countWords(u("' \" it's")), 1);
    EXPECT_EQ(toolkit::countWords(u("")), 0);
    EXPECT_EQ(toolkit::countOccurrences2(u("cat concat Cat cat"), u("cat")), 3);
}

TEST(TextHelpers, builtTexts)
{
    EXPECT_EQ(toolkit::repeatLetters(u("ab"), 5), u("ababa"));
    EXPECT_EQ(toolkit::repeatLetters(u("ab"), 0), u(""));
    EXPECT_EQ(toolkit::repeatLetters(u(""), 4), u(""));
    EXPECT_EQ(toolkit::repeatPhrase(u("ab"), 3, true), u("ab ab ab "));
    EXPECT_EQ(toolkit::repeatPhrase(u("ab"), 3, false), u("ababab"));
    EXPECT_EQ(toolkit::repeatPhrase(u("ab"), 0, true), u(""));
    EXPECT_EQ(toolkit::makeSpace(3), u("   "));
    EXPECT_EQ(toolkit::makeSpace(0), u(""));
    EXPECT_EQ(toolkit::makeSpace(-3), u(""));
    EXPECT_EQ(toolkit::appendMe(u("a"), u("b")), u("ab"));
    EXPECT_EQ(toolkit::appendNum(u("shot"), u("7")), u("shot7"));
    EXPECT_EQ(toolkit::makeFilename(u("shot"), u("png")), u("shot.png"));
    EXPECT_EQ(toolkit::doubleQuote(u("x")), u("\"x\""));
    EXPECT_EQ(toolkit::removeAll(u("aXbxcX"), u("X")), u("abxc"));
    EXPECT_EQ(toolkit::removeAll(u("abc"), u("")), u("abc"));
}

TEST(TextHelpers, hugeCountsGiveNothingInsteadOfExhaustingMemory)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(toolkit::makeSpace(qint64(1) << 40), u(""));
    EXPECT_EQ(toolkit::repeatLetters(u("ab"), std::numeric_limits<qint64>::max()), u(""));
    EXPECT_EQ(toolkit::repeatPhrase(u("ab"), qint64(1) << 62, true), u(""));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("too long"), std::string::npos) << log;
}

TEST(TextHelpers, reverseKeepsComposedCharactersWhole)
{
    EXPECT_EQ(toolkit::reverseText(u("abc")), u("cba"));
    EXPECT_EQ(toolkit::reverseText(u("")), u(""));
    // "e" with a combining acute accent, and a letter outside the basic plane.
    EXPECT_EQ(toolkit::reverseText(u("xe\xcc\x81y\xf0\x9d\x90\x80")),
              u("\xf0\x9d\x90\x80ye\xcc\x81x"));
}

TEST(TextHelpers, emailAddresses)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {
        {"joe@example.com", true},
        {"first.last+tag@mail.example.org", true},
        {"\"quoted.name\"@example.com", true},
        {"\"quoted name\"@example.com", false},
        {"joe@[192.168.0.1]", true},
        {"Joe@example.com", false},
        {"joe@Example.com", false},
        {"joe@example", false},
        {"joe@@example.com", false},
        {"joe.@example.com", false},
        {"joe@example.com\n", false},
        {"", false},
        {"joe@-example.com", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toolkit::NSStringIsValidEmail(u(c.text)), c.valid);
        EXPECT_EQ(toolkit::isValidEmail(u(c.text)), c.valid);
    }
}

TEST(TextHelpers, webAddresses)
{
    const struct
    {
        const char *text;
        bool contains, whole;
    } cases[] = {
        {"see http://example.com here", true, false},
        {"SEE HTTP://EXAMPLE.COM HERE", false, false},
        {"https://example.com/a/b?x=1&y=2", true, true},
        {"http://example.com", true, true},
        {"http://example", true, false},
        {"ftp://example.com", false, false},
        {"http://exa mple.com", true, false},
        {"http://example.com/with space", true, true},
        {"http://example.com/\n", true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toolkit::validateURL(u(c.text)), c.contains);
        EXPECT_EQ(toolkit::validateURl2(u(c.text)), c.whole);
    }
}

TEST(TextHelpers, harvestingAddresses)
{
    EXPECT_EQ(toolkit::harvestEmail(u(" "), u("write (joe@example.com). or Ann@Example.com now")),
              u("joe@example.com\n"));
    EXPECT_EQ(toolkit::harvestEmail(u(" "), u("a@b.org\n[c@d.net], 'e@f.io'")),
              u("a@b.org\nc@d.net\ne@f.io\n"));
    EXPECT_EQ(toolkit::harvestEmail(u(";"), u("x@y.com;nothing;z@w.com.")),
              u("x@y.com\nz@w.com\n"));
    EXPECT_EQ(toolkit::harvestEmail(u(" "), u("no addresses here")), u(""));
    EXPECT_EQ(toolkit::harvestEmail(u(""), u("x@y.com")), u(""));
    EXPECT_EQ(toolkit::harvestURL(u(" "), u("go to (http://example.com/x). or ftp://no")),
              u("http://example.com/x\n"));
}

TEST(TextHelpers, listsAndNumbers)
{
    QVariantList list {1, 2, 3};
    toolkit::editMutableArray(list, 1, QStringLiteral("two"));
    EXPECT_EQ(list, (QVariantList {1, QStringLiteral("two"), 3}));
    testing::internal::CaptureStderr();
    toolkit::editMutableArray(list, 3, 4);
    toolkit::editMutableArray(list, -1, 4);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(list.size(), 3);

    const struct
    {
        qint64 number, divisor;
        bool divides;
    } divisions[] = {
        {12, 4, true},
        {12, 5, false},
        {-12, 4, true},
        {7, 0, false},
        {std::numeric_limits<qint64>::min(), -1, true},
        {0, 3, true},
    };
    for (const auto &c : divisions)
        EXPECT_EQ(toolkit::canDivideNumberWith(c.number, c.divisor), c.divides) << c.number;
    EXPECT_TRUE(toolkit::validOddEven1(-4));
    EXPECT_FALSE(toolkit::validOddEven1(-3));
    EXPECT_TRUE(toolkit::validOddEven1(0));
}
