/*
 * Checks number reading and writing against tables of texts and values. SetUp switches the numeric
 * locale to the test's parameter, the body runs its table, and TearDown restores the old locale.
 * Both locales share the same expected values, so any dependence on the decimal sign fails.
 */
#include "store/StoredNumbers.h"

#include <QString>

#include <clocale>
#include <gtest/gtest.h>

using namespace store;

namespace {

// Runs the cases once in the C locale and once under a German numeric locale, where the C
// library writes and reads "1440,5".
class LocaleCase : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        // A later setlocale call may overwrite the returned name, so it is copied before
        // switching.
        saved = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, GetParam()))
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
    }
    // This also runs after a skip in SetUp, when saved is already set.
    void TearDown() override { std::setlocale(LC_NUMERIC, saved.c_str()); }
    std::string saved;
};

TEST_P(LocaleCase, LeadingFloat)
{
    // Reading stops where the number ends: "2e" gives 2 and "1,5" gives 1, even under the German
    // locale. An overflowing "1e999" gives 0, not infinity.
    const struct
    {
        const char *text;
        float value;
    } cases[] = {
        {"800", 800}, {"100.5", 100.5f}, {"  42", 42},  {"-12.25", -12.25f},
        {"+3", 3},    {"12abc", 12},     {"abc", 0},    {"", 0},
        {".5", 0.5f}, {"5.", 5},         {"1e3", 1000}, {"2e", 2},
        {"1,5", 1},   {"inf", 0},        {"nan", 0},    {"0x10", 0},
        {"1e999", 0}, {"-", 0},          {".", 0},      {"0.1", 0.1f},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingFloat(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_P(LocaleCase, LeadingInt)
{
    // Fractions are cut and exponents ignored, so "3.9e5" gives 3; values out of range stop at the
    // int limits.
    const struct
    {
        const char *text;
        int value;
    } cases[] = {
        {"5", 5},
        {"70.9", 70},
        {"-3", -3},
        {"12abc", 12},
        {"", 0},
        {"x1", 0},
        {" 7", 7},
        {"99999999999", 2147483647},
        {"+8", 8},
        {"0", 0},
        {"-99999999999", -2147483647 - 1},
        {"1e3", 1},
        {"3.9e5", 3},
        {"-.9", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_P(LocaleCase, FloatText)
{
    // Seven significant digits remain, and negative zero loses its sign.
    const struct
    {
        float value;
        const char *text;
    } cases[] = {
        {1440.5f, "1440.5"}, {100.f, "100"},   {-0.25f, "-0.25"},      {0.f, "0"},
        {-0.f, "0"},         {0.1f, "0.1"},    {1234567.f, "1234567"}, {480.33334f, "480.3333"},
        {2560.f, "2560"},    {1e-3f, "0.001"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(floatText(c.value), QLatin1String(c.text)) << c.value;
    // What is written reads back as the same single-precision number.
    for (const float value : {1440.5f, 217.75f, -33.125f, 899.f})
        EXPECT_EQ(leadingFloat(floatText(value)), value);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleCase, ::testing::Values("C", "de_DE.UTF-8"),
                         [](const auto &info) {
                             // GoogleTest allows only letters, digits and underscores here, which
                             // "de_DE.UTF-8" breaks.
                             return std::string(info.param[0] == 'C' ? "C" : "German");
                         });

} // namespace
