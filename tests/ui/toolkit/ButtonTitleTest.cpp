/*
 * Checks how a button's title takes a colour and a font: the colour is applied even when the font
 * is refused, while family and size are taken together or not at all. Each test builds its own
 * widgets, calls the one styling function and reads palette, font and text back, so no state
 * passes between tests. The label, with its mnemonic ampersand, and the font's other attributes
 * must come through unchanged.
 */
#include "toolkit/ButtonTitle.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontDatabase>
#include <QPushButton>

using toolkit::styleButtonTitle;

TEST(ButtonTitle, takesTheColourAndTheNamedFontAndKeepsTheRest)
{
    // The family and size checks need the font present, so a machine without it skips the test
    // instead of failing.
    const QString family = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::hasFamily(family))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    QCheckBox box(QStringLiteral("&Glow"));
    // The underline is a marker: it survives only if the widget's own font is altered, not
    // replaced by a new one.
    QFont underlined = box.font();
    underlined.setUnderline(true);
    box.setFont(underlined);
    const QColor base = box.palette().color(QPalette::Base);

    styleButtonTitle(box, Qt::white, family, 13);
    EXPECT_EQ(box.text(), QStringLiteral("&Glow"));
    EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(Qt::white));
    // A palette keeps colours per state, so the disabled title is checked separately.
    EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(box.palette().color(QPalette::Base), base);
    EXPECT_EQ(box.font().family(), family);
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 13);
    EXPECT_TRUE(box.font().underline());
}

TEST(ButtonTitle, anUnknownFontChangesOnlyTheColour)
{
    QPushButton button(QStringLiteral("Save"));
    const QFont before = button.font();
    // The size 30 must be dropped along with the unknown name.
    styleButtonTitle(button, Qt::red, QStringLiteral("No Such Font Family 12345"), 30);
    EXPECT_EQ(button.font(), before);
    // A push button's title uses ButtonText, where the check box uses WindowText.
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_EQ(button.text(), QStringLiteral("Save"));
}

// Names the font system resolves are accepted, aliases and stand-ins included: start-up passes
// the system family ("Sans Serif" under fontconfig). A name it knows nothing of is refused,
// though a fallback face would draw it.
TEST(ButtonTitle, familiesTheFontSystemResolvesAreAccepted)
{
    const struct
    {
        const char *name;
        bool accepted;
    } cases[] = {
        {"DejaVu Sans", true}, {"Sans Serif", true},
        {"sans-serif", true},  {"Monospace", true},
        {"Helvetica", true},   {"Times", true},
        {"dejavu sans", true}, {"No Such Font Family 12345", false},
        {"", false},           {"   ", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QCheckBox box(QStringLiteral("Mouse"));
        QFont small = box.font();
        // Starting from 7 points makes the size tell the outcome: 17 means the name was accepted.
        small.setPointSizeF(7);
        box.setFont(small);
        styleButtonTitle(box, Qt::white, QString::fromUtf8(c.name), 17);
        EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(box.font().pointSizeF() == 17, c.accepted) << box.font().pointSizeF();
        if (c.accepted) {
            EXPECT_EQ(box.font().family(), QString::fromUtf8(c.name));
        }
    }
}
