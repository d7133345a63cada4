// Number texts, the start-up's choice lists and the Edit menu's case commands.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <clocale>

#include "shell/EditCommands.h"
#include "shell/PositionText.h"
#include "shell/StartupChoices.h"
#include "toolkit/NumberTexts.h"

namespace {

struct PositionCase
{
    QPointF location;
    const char *text;
};

// 1440.25 is an exact tie and goes to the even digit, while 0.05 is stored slightly high and
// rounds up to 0.1. -0.04 rounds to zero but keeps its sign.
const PositionCase positionCases[] = {
    {{0, 0}, "0.0 x 0.0"},
    {{-250, 12}, "-250.0 x 12.0"},
    {{123.46, 78.04}, "123.5 x 78.0"},
    {{1440.25, 0.05}, "1440.2 x 0.1"}, // printf rounding of the binary value, not Qt's
    {{-0.04, 899.96}, "-0.0 x 900.0"},
    {{3839.5, -1079.5}, "3839.5 x -1079.5"},
};

TEST(PositionText, FormatsLikePrintf)
{
    for (const PositionCase &c : positionCases) {
        EXPECT_EQ(shell::pointerPositionText(c.location), QLatin1String(c.text)) << c.text;
        char expected[64];
        // Comparing with snprintf as well ties the function to the C library in use and not only
        // to the texts in the table.
        std::snprintf(expected, sizeof expected, "%0.1f x %0.1f", c.location.x(), c.location.y());
        EXPECT_EQ(shell::pointerPositionText(c.location), QLatin1String(expected));
    }
}

// A decimal comma locale (as Qt sets from the environment) changes nothing.
TEST(PositionText, IgnoresTheProcessLocale)
{
    // Copied into a string, because a later setlocale() call may overwrite the text that the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // A failed call leaves the locale unchanged, so skipping here needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    for (const PositionCase &c : positionCases)
        EXPECT_EQ(shell::pointerPositionText(c.location), QLatin1String(c.text)) << c.text;
    // Under this locale printf would write "100,5".
    EXPECT_EQ(toolkit::formatFixed(100.5, 1), QStringLiteral("100.5"));
    // The locale belongs to the whole process; left in place, it would put commas into the
    // snprintf results of later tests.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(PositionText, FixedDecimals)
{
    // Ties go to the even digit, so 1440.5 gives 1440 and 1441.5 gives 1442. 2.675 is stored
    // slightly low and gives 2.67.
    const std::tuple<double, int, const char *> cases[]
        = {{1440.5, 0, "1440"}, {1441.5, 0, "1442"}, {0.25, 1, "0.2"},
           {2.675, 2, "2.67"},  {-1e-9, 1, "-0.0"},  {1e300, 0, ""}};
    for (const auto &[value, decimals, text] : cases) {
        // 1e300 prints 301 digits, which still fit. Its row has an empty text and is compared with
        // snprintf alone.
        char expected[512];
        std::snprintf(expected, sizeof expected, "%0.*f", decimals, value);
        EXPECT_EQ(toolkit::formatFixed(value, decimals), QLatin1String(expected)) << text;
        if (*text) {
            EXPECT_EQ(toolkit::formatFixed(value, decimals), QLatin1String(text));
        }
    }
}

TEST(StartupChoices, ListsInTheirOrder)
{
    EXPECT_EQ(shell::glowSizeItems(),
              QStringList(
                  {"24", "32", "48", "64", "72", "90", "120", "128", "144", "180", "256", "512"}));
    EXPECT_EQ(shell::wholeStepItems(2), QStringList({"0.0", "1.0", "2.0"}));
    // Both ends are included, so a maximum of 15 gives 16 items.
    EXPECT_EQ(shell::wholeStepItems(15).size(), 16);
    EXPECT_EQ(shell::wholeStepItems(15).last(), QStringLiteral("15.0"));
    EXPECT_EQ(shell::formatItems().first(), QStringLiteral("BMP (.bmp)"));
    EXPECT_EQ(shell::formatItems().at(3), QStringLiteral("JPEG 2000 (.jp2)"));
    EXPECT_EQ(shell::formatItems().size(), 6);
    const QStringList quality = shell::qualityItems();
    ASSERT_EQ(quality.size(), 20);
    // Steps of five run from 100% at index 0 down to 5% at index 19.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(quality.at(i), QString::number(100 - 5 * i) + QLatin1Char('%'));
    // The lookup returns the key itself, so the list shows which keys are asked for and in what
    // order, independent of any translation.
    const QStringList delays = shell::delayItems([](const QString &key) { return key; });
    ASSERT_EQ(delays.size(), 30);
    EXPECT_EQ(delays.first(), QStringLiteral("delaySec1"));
    EXPECT_EQ(delays.at(4), QStringLiteral("delaySec5"));
    EXPECT_EQ(delays.last(), QStringLiteral("delaySec30"));
}

TEST(EditCommands, CaseOfTheSelection)
{
    struct Case
    {
        const char *text;
        int start, length;
        shell::CaseChange change;
        const char *result;
    };
    const Case cases[] = {
        {"hello world", 0, 5, shell::CaseChange::Upper, "HELLO world"},
        {"HELLO World", 6, 5, shell::CaseChange::Lower, "HELLO world"},
        {"hello big wORLD", 0, 15, shell::CaseChange::Capitalize, "Hello Big World"},
        {"no selection", 0, 0, shell::CaseChange::Upper, "no selection"},
    };
    for (const Case &c : cases) {
        QLineEdit field;
        field.setText(QLatin1String(c.text));
        field.setSelection(c.start, c.length);
        shell::changeSelectionCase(&field, c.change);
        EXPECT_EQ(field.text(), QLatin1String(c.result)) << c.text;
        // The changed text must stay selected with its old length, and an empty selection must
        // stay empty.
        EXPECT_EQ(field.selectedText().size(), c.length) << c.text;
    }
    // Selecting everything first makes the read-only state the only reason for the text to stay as
    // it is.
    QLineEdit readOnly;
    readOnly.setText(QStringLiteral("keep"));
    readOnly.setReadOnly(true);
    readOnly.selectAll();
    shell::changeSelectionCase(&readOnly, shell::CaseChange::Upper);
    EXPECT_EQ(readOnly.text(), QStringLiteral("keep"));
}

TEST(EditCommands, FocusedFieldOfAComboBox)
{
    QComboBox editable;
    editable.setEditable(true);
    QComboBox popup;
    QLineEdit field;
    EXPECT_EQ(shell::focusedLineEdit(&editable), editable.lineEdit());
    // A combo box that is not editable has no line edit, so the result is null, as it is for a
    // null widget.
    EXPECT_EQ(shell::focusedLineEdit(&popup), nullptr);
    EXPECT_EQ(shell::focusedLineEdit(&field), &field);
    EXPECT_EQ(shell::focusedLineEdit(nullptr), nullptr);
}

} // namespace
