/*
 * Runs the toolkit's text and number functions over tables of inputs and expected answers. The
 * fixture holds a LocaleScope while a test body runs, and each expected value is the same for
 * every locale in kNumericLocales, so a result that follows the locale's decimal comma fails under
 * one of them. Checks that take one text share expectTable; those with more arguments bring a
 * local Case struct and loop. The comparisons are non-fatal, so a table runs to its end and
 * reports each wrong row.
 */
#include "toolkit/Checks.h"
#include "LocaleScope.h"
#include "toolkit/Numbers.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <limits>

using namespace toolkit;

namespace {

// Reads up to the first NUL. A text with a NUL inside needs fromUtf16 with an explicit length, as
// the "a\0b" row of validateName4 does.
QString u(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Every case table runs once under each numeric locale.
class ChecksTest : public ::testing::TestWithParam<const char *>
{
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so a missing locale shows up
    // as a failure and the tables do not pass under the wrong locale.
    void SetUp() override
    {
        m_locale = std::make_unique<LocaleScope>(GetParam());
        ASSERT_TRUE(m_locale->active())
            << GetParam() << " is not installed (scripts/install-deps adds locales-all)";
    }
    void TearDown() override { m_locale.reset(); }

private:
    // Empty until SetUp. The scope starts there and not in a constructor because ASSERT_ macros
    // can only return from a void function.
    std::unique_ptr<LocaleScope> m_locale;
};

struct TextCase
{
    QString text;
    bool expected;
};

// Fits only functions that take a single text. The name in check serves the failure message alone,
// and nothing ties it to the function passed, so change both together.
void expectTable(const char *check, bool (*function)(const QString &),
                 const std::vector<TextCase> &cases)
{
    for (const TextCase &c : cases)
        EXPECT_EQ(function(c.text), c.expected) << check << "(\"" << c.text.toStdString() << "\")";
}

} // namespace

TEST_P(ChecksTest, isNumberMatchesTheWholeText)
{
    // A sign and the digits before the point are optional, but a point needs a digit after it. The
    // "5\n" row matters because a pattern ending in a plain $ also matches before a final newline.
    // The last row is an Arabic-Indic five, a digit in Unicode but not in ASCII.
    expectTable("isNumber", isNumber,
                {{"5", true},
                 {"-0.5", true},
                 {"+.5", true},
                 {".5", true},
                 {"10", true},
                 {"0", true},
                 {"", false},
                 {"5.", false},
                 {"1e5", false},
                 {"1,5", false},
                 {"-", false},
                 {" 5", false},
                 {"5 ", false},
                 {"5\n", false},
                 {"\n5", false},
                 {"1.5.5", false},
                 {u(u"\u0665"), false}});
}

TEST_P(ChecksTest, isIntegerWithAndWithoutZero)
{
    // The flag decides about the text "0" alone: "10" passes with false too. Signs, leading zeros
    // and line ends are refused even when zero is allowed.
    struct Case
    {
        QString text;
        bool zeroAllowed;
        bool expected;
    };
    const Case cases[] = {
        {"0", true, true},     {"10", true, true},   {"7", true, true},    {"", true, false},
        {"00", true, false},   {"007", true, false}, {"-1", true, false},  {"+1", true, false},
        {"10\n", true, false}, {" 1", true, false},  {"1.0", true, false}, {"0\n", true, false},
        {"0", false, false},   {"10", false, true},  {"", false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isInteger(c.text, c.zeroAllowed), c.expected)
            << "isInteger(\"" << c.text.toStdString() << "\", " << c.zeroAllowed << ")";
}

TEST_P(ChecksTest, isInteger2AcceptsOneMinus)
{
    // Each integer has one spelling: "-5" passes, while "-0" and "05" do not.
    expectTable("isInteger2", isInteger2,
                {{"0", true},
                 {"-5", true},
                 {"5", true},
                 {"-0", false},
                 {"-", false},
                 {"05", false},
                 {"-5\n", false},
                 {"", false}});
}

TEST_P(ChecksTest, isNumericReadsPlainDecimals)
{
    // Unlike isNumber, this accepts a point with nothing after it, as in "5.".
    expectTable("isNumeric", isNumeric,
                {{"12", true},
                 {"12.5", true},
                 {"-3", true},
                 {".5", true},
                 {"5.", true},
                 {"", false},
                 {"abc", false},
                 {"1,5", false},
                 {"12\n", false},
                 {"1e5", false},
                 {" 12", false},
                 {"12abc", false}});
}

TEST_P(ChecksTest, validateName4IsTheFileNameCheck)
{
    struct Case
    {
        QString text;
        qint64 minimum;
        bool expected;
    };
    // One byte a letter in UTF-8, so this fills the limit exactly once the suffix bytes are set
    // aside, and a single further letter must be refused.
    const QString longest(kMaxFileNameBytes - kFileNameSuffixBytes, QLatin1Char('a'));
    // Two UTF-8 bytes a letter: the limit counts bytes of the file name, not characters.
    const QString umlauts((kMaxFileNameBytes - kFileNameSuffixBytes) / 2, QChar(0xE4));
    // The minimum is a count of characters, so "shot" fails with 5. A negative minimum fails
    // outright, and an empty text fails even with 0. Leading blanks are fine as long as something
    // other than white space follows.
    const Case cases[] = {
        {"shot", 1, true},
        {"shot.png", 1, true},
        {" a", 1, true},
        {"a b", 1, true},
        {"Bildschirmfoto 1,5", 1, true},
        {"", 1, false},
        {".shot", 1, false},
        {"a:b", 1, false},
        {"   ", 1, false},
        {"\t", 1, false},
        {"", 0, false},
        {"shot", -1, false},
        {"shot", 5, false},
        // Linux: "/" separates folders, NUL ends a name.
        {"a/b", 1, false},
        {"/", 1, false},
        {QString::fromUtf16(u"a\0b", 3), 1, false},
        {longest, 1, true},
        {longest + QLatin1Char('a'), 1, false},
        {umlauts, 1, true},
        {umlauts + QChar(0xE4), 1, false},
    };
    // The label shows 20 characters at most, with the full length beside it, so that the rows at
    // the byte limit stay readable.
    for (const Case &c : cases)
        EXPECT_EQ(validateName4(c.text, c.minimum), c.expected)
            << "validateName4(\"" << c.text.left(20).toStdString() << "\" (" << c.text.size()
            << " units), " << c.minimum << ")";
}

// Pins where the related checks part ways. validateName1 takes an empty text with minimum 0 and
// refuses a leading blank, both the reverse of validateName4. validateName has no minimum
// argument: three letters pass and two do not.
TEST_P(ChecksTest, otherNameChecks)
{
    EXPECT_TRUE(validateName1("", 0));
    EXPECT_FALSE(validateName1(" a", 1));
    EXPECT_FALSE(validateName1("abc", -1));
    EXPECT_TRUE(validateName("abc"));
    EXPECT_FALSE(validateName("ab"));
    EXPECT_FALSE(validateName("a.bc"));
    EXPECT_FALSE(validateName("ab c"));
    EXPECT_FALSE(validateName("abc:"));
    EXPECT_TRUE(validateName2("ab", 2));
    EXPECT_FALSE(validateName2("a.b", 1));
    EXPECT_TRUE(validateName3("ab", 2));
    EXPECT_FALSE(validateName3(" ab", 1));
    EXPECT_FALSE(validateName3("a:b", 1));
}

TEST_P(ChecksTest, stringContainsNeedsAPartNoLongerThanTheText)
{
    struct Case
    {
        QString text, part;
        bool expected;
    };
    // An empty part is found only in an empty text, whereas QString::contains finds it in every
    // text. The search respects case.
    const Case cases[] = {{"abc", "abc", true}, {"abc", "b", true},  {"", "", true},
                          {"b", "abc", false},  {"ABC", "b", false}, {"abc", "", false}};
    for (const Case &c : cases)
        EXPECT_EQ(stringContains(c.text, c.part), c.expected)
            << "\"" << c.text.toStdString() << "\" / \"" << c.part.toStdString() << "\"";
}

TEST_P(ChecksTest, textOperations)
{
    struct Case
    {
        QString result, expected;
    };
    // Adding 2 to this would overflow qint64, so the Mid rows with it fail if the range check
    // simply sums start and count.
    const qint64 huge = std::numeric_limits<qint64>::max();
    // The calls run while the array is built; the loop only compares. Replace ignores case and
    // goes on after each match, so "aaa" becomes "ba". Left, Right and Mid give an empty text when
    // asked for more than there is: Mid from 4 with count 3 would end at 7 of 6 characters.
    // RemoveSpace trims tabs and wide blanks at the ends but keeps line breaks, while RemoveLines
    // drops line breaks and keeps blanks.
    const Case cases[] = {
        {Replace("a b c", " ", ""), "abc"},
        {Replace("Hello", "L", "x"), "Hexxo"},
        {Replace("", "a", "b"), ""},
        {Replace("abc", "", "x"), "abc"},
        {Replace("aaa", "aa", "b"), "ba"},
        {Left("abc", 2), "ab"},
        {Left("abc", 3), "abc"},
        {Left("abc", 4), ""},
        {Left("abc", 0), ""},
        {Left("abc", -1), ""},
        {Right("abc", 2), "bc"},
        {Right("abc", 4), ""},
        {Right("abc", -1), ""},
        {Mid("abcdef", 2, 3), "cde"},
        {Mid("abcdef", 0, 6), "abcdef"},
        {Mid("abcdef", 4, 3), ""},
        {Mid("abcdef", -1, 2), ""},
        {Mid("abcdef", 2, 0), ""},
        {Mid("abcdef", 2, huge), ""},
        {Mid("abcdef", huge, 2), ""},
        {Mid("", 0, 1), ""},
        {RemoveSpace(u(u" \tab c\t\u00A0\u3000")), "ab c"},
        {RemoveSpace("\na\n"), "\na\n"},
        {RemoveLines(u(u"\n a \r\n\u2028\u0085")), " a "},
        {RemoveLines(" a "), " a "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.result, c.expected);
}

TEST_P(ChecksTest, characterSetChecks)
{
    expectTable("stringContainsOnlyASCII", stringContainsOnlyASCII,
                {{"", true}, {"a\\b\"c~", true}, {"a\tb", false}, {u(u"caf\u00E9"), false}});
    // Plus passes because Unicode files it under symbols, while the comma and the angle quotes are
    // punctuation.
    expectTable("stringNotContainsPunctuations", stringNotContainsPunctuations,
                {{"abc", true}, {"a+b", true}, {"a,b", false}, {u(u"\u00ABa\u00BB"), false}});
    // True means that some character is neither a letter nor a digit, so plain "abc123" gives
    // false. U+1D400 takes two UTF-16 units and must be judged as one letter, since half a
    // surrogate pair is not a letter.
    expectTable("validateAlphanumeric", validateAlphanumeric,
                {{"", false},
                 {"abc123", false},
                 {u(u"\u00E41"), false},
                 {u(u"\U0001D400"), false},
                 {"a-b", true},
                 {"a b", true}});
    // Only the Unicode line separator counts here; "\n" does not.
    expectTable("linebreakExists", linebreakExists,
                {{u(u"a\u2028b"), true}, {u(u"\u2028"), true}, {"a\nb", false}});
    // True means that no blank was found, and a tab is not taken for one.
    expectTable("validateSpace", validateSpace, {{"ab", true}, {"a\tb", true}, {"a b", false}});

    struct Case
    {
        QString text;
        bool withUnderscore, expected;
    };
    // With the flag set, the underscore counts as special: "a_b" gives false with true, and true
    // with false.
    const Case special[]
        = {{"a_b", true, false},           {"a_b", false, true},  {"a^b", true, true},
           {u(u"caf\u00E9"), true, false}, {"a b 1", true, true}, {u(u"a\u2014b"), false, false},
           {u(u"a\u20ACb"), true, true},   {"a!b", false, false}};
    for (const Case &c : special)
        EXPECT_EQ(stringNotContainsSpecial(c.text, c.withUnderscore), c.expected)
            << c.text.toStdString() << " " << c.withUnderscore;
}

TEST_P(ChecksTest, numbersAreReadLocaleFree)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    // Reading stops at the first character that does not fit, and nothing readable gives 0. So
    // "0x1A" yields its leading 0, and "1,5" yields 1 even where the locale's decimal mark is a
    // comma. Exponents are read here, though isNumber and isNumeric refuse them.
    const Case cases[]
        = {{"12abc", 12}, {"", 0},    {"abc", 0},  {"-0.5", -0.5}, {"+.5", 0.5},
           {"inf", 0},    {"nan", 0}, {"-inf", 0}, {"0x1A", 0},    {"1e3", 1000},
           {"1,5", 1},    {" 7", 7},  {".", 0},    {"5.", 5},      {"1440.5", 1440.5}};
    for (const Case &c : cases) {
        EXPECT_EQ(leadingDouble(QString::fromLatin1(c.text)), c.expected) << c.text;
        // Exact comparison works because each value in the table fits a float without rounding.
        EXPECT_EQ(leadingFloat(QString::fromLatin1(c.text)), float(c.expected)) << c.text;
    }
}

TEST_P(ChecksTest, getHighestFloatStartsFromZero)
{
    struct Case
    {
        QVariantList values;
        double expected;
    };
    // The running maximum begins at 0, so a list of negatives gives 0. Texts count by their
    // leading number, "12abc" as 12, and a nested list adds nothing, so the 9 inside one does not
    // win over "1".
    const Case cases[] = {
        {{}, 0.0},      {{"-3", "-1"}, 0.0}, {{"2.5", "7", "3"}, 7.0},      {{2.5, "12abc"}, 12.0},
        {{"2.5"}, 2.5}, {{"1,5"}, 1.0},      {{QVariantList {9}, "1"}, 1.0}};
    for (const Case &c : cases)
        EXPECT_EQ(getHighestFloat(c.values), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, ChecksTest, ::testing::ValuesIn(kNumericLocales),
                         [](const auto &info) {
                             // Googletest allows only letters, digits and underscores in these
                             // names and requires them to be unique. Locales that do not begin
                             // with C all get the same label, so adding another one needs a new
                             // label here.
                             return std::string(info.param[0] == 'C' ? "C" : "German");
                         });
