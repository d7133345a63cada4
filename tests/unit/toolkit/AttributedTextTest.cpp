/*
 * Checks how styled text is built, cut into runs and applied to text views. Most tests build a
 * text from a style or a few values, then read the attributes back at single character positions,
 * where the edges between runs show. The last two work on a live QTextEdit and also check that the
 * caret or selection survives the edit. Fonts come from the machine's font database, so the tests
 * ask it for a family instead of naming one, and they need a running application object.
 */
#include "toolkit/AttributedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using toolkit::TextAttribute;

namespace {

// A family the font database knows, so that fonts by name can be made.
QString knownFamily()
{
    // With no families installed, value(0) gives an empty string instead of failing.
    return QFontDatabase::families().value(0);
}

// Sets the text colour, shadow and font together, so that a test can take one away and see which
// of the others still arrive.
toolkit::AttributedStringStyle plainStyle()
{
    toolkit::AttributedStringStyle style;
    style.fontName = knownFamily();
    style.fontSize = 20;
    style.textColor = Qt::blue;
    style.shadowColor = Qt::black;
    style.shadowOffset = QSizeF(2, -2);
    style.shadowBlurRadius = 3;
    return style;
}

// A cursor without a selection reports the format of the character before it, hence the step of
// one: position 0 is read with the cursor at 1.
QColor colourAt(QTextEdit &view, int position)
{
    QTextCursor cursor(view.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

} // namespace

TEST(AttributedText, lineAndAlignmentCodes)
{
    EXPECT_EQ(toolkit::lineStyleOfCode(0), 0);
    EXPECT_EQ(toolkit::lineStyleOfCode(1), 1);
    // Codes other than 0 and 1, negative ones included, end up as 9 here.
    EXPECT_EQ(toolkit::lineStyleOfCode(5), 9);
    EXPECT_EQ(toolkit::lineStyleOfCode(-1), 9);
    EXPECT_EQ(toolkit::alignmentOfCode(0), Qt::AlignLeft);
    EXPECT_EQ(toolkit::alignmentOfCode(1), Qt::AlignHCenter);
    EXPECT_EQ(toolkit::alignmentOfCode(2), Qt::AlignRight);
    EXPECT_EQ(toolkit::alignmentOfCode(3), Qt::AlignJustify);
    // An unknown alignment code gives no value rather than falling back to left.
    EXPECT_FALSE(toolkit::alignmentOfCode(7).has_value());
}

TEST(AttributedText, rangesOutsideTheTextAreCut)
{
    toolkit::StyledText text(QStringLiteral("abcdef"));
    // Only positions 4 and 5 exist, so the length of 100 is cut to 2.
    text.addAttribute(TextAttribute::Kerning, 2.0f, 4, 100);
    // The range covers -3 to 0. The part before the text is dropped without shifting the rest,
    // which leaves position 0 alone.
    text.addAttribute(TextAttribute::StrokeWidth, 1.0f, -3, 4);
    // This range starts past the end, so it must add neither an attribute nor a run.
    text.setAttributes({{TextAttribute::UnderlineStyle, 1}}, 10, 2);
    const QList<toolkit::StyledText::Run> runs = text.runs();
    // The runs cover the whole text, gaps included: 0 with the stroke, 1 to 3 with nothing, and 4
    // to 5 with the kerning.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].start, 0);
    EXPECT_EQ(runs[0].length, 1);
    EXPECT_EQ(runs[1].length, 3);
    EXPECT_TRUE(runs[1].attributes.isEmpty());
    EXPECT_EQ(runs[2].start, 4);
    EXPECT_EQ(runs[2].attributes.value(TextAttribute::Kerning).toFloat(), 2.0f);
}

TEST(AttributedText, twoLinesInTwoSizes)
{
    const toolkit::StyledText text
        = toolkit::textAttributes(QString(), Qt::red, QStringLiteral("second"), Qt::green);
    // The line break stays even when the first line is empty. It carries no attributes, so the
    // second line's style starts at 1.
    EXPECT_EQ(text.text(), QStringLiteral("\nsecond"));
    EXPECT_TRUE(text.attributesAt(0).isEmpty());
    EXPECT_EQ(text.attribute(TextAttribute::ForegroundColor, 1).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(text.attribute(TextAttribute::Font, 1).value<QFont>().pointSizeF(), 11.0);

    const toolkit::StyledText both
        = toolkit::textAttributes(QStringLiteral("ab"), Qt::red, QStringLiteral("c"), Qt::green);
    // In "ab\nc" the first line covers 0 and 1 at 13 points, the bare line break is 2, and the
    // second line starts at 3.
    EXPECT_EQ(both.attribute(TextAttribute::Font, 0).value<QFont>().pointSizeF(), 13.0);
    EXPECT_EQ(both.attribute(TextAttribute::ForegroundColor, 1).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(both.attributesAt(2).isEmpty());
    EXPECT_EQ(both.attribute(TextAttribute::ForegroundColor, 3).value<QColor>(), QColor(Qt::green));
}

TEST(AttributedText, boldAndItalicTraits)
{
    QFont regular(knownFamily());
    regular.setPointSize(12);
    // Asking for both traits gives an italic font that is not bold; bold takes effect only when
    // italic is not asked for.
    const QFont both = toolkit::makeBoldItalicFont(regular, true, true);
    EXPECT_TRUE(both.italic());
    EXPECT_FALSE(both.bold());
    const QFont bold = toolkit::makeBoldItalicFont(regular, true, false);
    EXPECT_TRUE(bold.bold());
    EXPECT_FALSE(bold.italic());
    EXPECT_TRUE(toolkit::makeBoldItalicFont(regular, false, true).italic());
    EXPECT_EQ(toolkit::makeBoldItalicFont(regular, false, false), regular);
}

TEST(AttributedText, attributedStringCarriesEveryStyle)
{
    toolkit::AttributedStringStyle style = plainStyle();
    style.alignment = 1;
    style.underline = 5;
    style.underlineColor = Qt::red;
    style.strikethrough = 1;
    style.kerning = 1.5;
    style.lineSpacing = 4;
    style.strokeWidth = -2;
    style.strokeColor = Qt::yellow;
    style.bold = true;
    const toolkit::StyledText text = toolkit::makeAttributedString(QStringLiteral("Hi!"), style);
    // A single run means that every attribute spans the whole string, so reading the last
    // character, at 2, is enough.
    ASSERT_EQ(text.runs().size(), 1);
    const toolkit::TextAttributes a = text.attributesAt(2);
    // The baseline offset is held as the text "0", not as a number.
    EXPECT_EQ(a.value(TextAttribute::BaselineOffset).toString(), QStringLiteral("0"));
    const auto paragraph = a.value(TextAttribute::Paragraph).value<toolkit::ParagraphStyle>();
    EXPECT_EQ(paragraph.alignment, Qt::AlignHCenter);
    EXPECT_EQ(paragraph.lineSpacing, 4.0);
    // The style holds the code 5, and the attribute holds the line style made from it, 9.
    EXPECT_EQ(a.value(TextAttribute::UnderlineStyle).toInt(), 9);
    EXPECT_EQ(a.value(TextAttribute::UnderlineColor).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(a.value(TextAttribute::StrikethroughStyle).toInt(), 1);
    // The type is checked too, because the value must be stored in single precision.
    EXPECT_EQ(a.value(TextAttribute::Kerning).typeId(), QMetaType::Float);
    EXPECT_EQ(a.value(TextAttribute::StrokeWidth).toFloat(), -2.0f);
    EXPECT_EQ(a.value(TextAttribute::StrokeColor).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(a.value(TextAttribute::ForegroundColor).value<QColor>(), QColor(Qt::blue));
    const auto shadow = a.value(TextAttribute::Shadow).value<toolkit::TextShadow>();
    EXPECT_EQ(shadow.offset, QSizeF(2, -2));
    EXPECT_EQ(shadow.blurRadius, 3.0);
    const QFont font = a.value(TextAttribute::Font).value<QFont>();
    EXPECT_EQ(font.pointSizeF(), 20.0);
    EXPECT_TRUE(font.bold());

    style.alignment = 2;
    EXPECT_EQ(toolkit::makeAttributedString(QStringLiteral("x"), style)
                  .attribute(TextAttribute::Paragraph, 0)
                  .value<toolkit::ParagraphStyle>()
                  .alignment,
              Qt::AlignRight);
    // An unknown code leaves the alignment unset.
    style.alignment = 7;
    EXPECT_FALSE(toolkit::makeAttributedString(QStringLiteral("x"), style)
                     .attribute(TextAttribute::Paragraph, 0)
                     .value<toolkit::ParagraphStyle>()
                     .alignment.has_value());
}

// Colour, shadow and font are applied in that order, and the first missing one ends the chain. An
// unknown font therefore costs only the font, while a missing colour costs all three.
TEST(AttributedText, theLookStopsAtItsFirstMissingValue)
{
    toolkit::AttributedStringStyle noFont = plainStyle();
    noFont.fontName = QStringLiteral("No Such Family Anywhere");
    const toolkit::TextAttributes a
        = toolkit::makeAttributedString(QStringLiteral("x"), noFont).attributesAt(0);
    EXPECT_TRUE(a.contains(TextAttribute::ForegroundColor));
    EXPECT_TRUE(a.contains(TextAttribute::Shadow));
    EXPECT_FALSE(a.contains(TextAttribute::Font));

    toolkit::AttributedStringStyle noColour = plainStyle();
    // A default QColor is invalid, which counts as missing.
    noColour.textColor = QColor();
    const toolkit::TextAttributes b
        = toolkit::makeAttributedString(QStringLiteral("x"), noColour).attributesAt(0);
    EXPECT_FALSE(b.contains(TextAttribute::ForegroundColor));
    EXPECT_FALSE(b.contains(TextAttribute::Shadow));
    EXPECT_FALSE(b.contains(TextAttribute::Font));
    // The stroke colour is not part of that chain, so it is set all the same.
    EXPECT_TRUE(b.contains(TextAttribute::StrokeColor));
}

TEST(AttributedText, textsWithOneFontAndColour)
{
    const toolkit::StyledText named
        = toolkit::makeAttributedText(QStringLiteral("ab"), knownFamily(), 15, Qt::red);
    ASSERT_EQ(named.runs().size(), 1);
    EXPECT_EQ(named.attribute(TextAttribute::Font, 1).value<QFont>().pointSizeF(), 15.0);
    const toolkit::StyledText unknown = toolkit::makeAttributedText(
        QStringLiteral("ab"), QStringLiteral("No Such Family Anywhere"), 15, Qt::red);
    // Unlike in the styled string, where a missing colour holds back the font, here an unknown
    // font simply leaves the colour on its own.
    EXPECT_FALSE(unknown.attributesAt(0).contains(TextAttribute::Font));
    EXPECT_EQ(unknown.attribute(TextAttribute::ForegroundColor, 0).value<QColor>(),
              QColor(Qt::red));
    // A stand-in the font configuration resolves counts as a font of that name.
    for (const QString &alias : {QStringLiteral("Helvetica"), QStringLiteral("Sans Serif")}) {
        const toolkit::StyledText resolved
            = toolkit::makeAttributedText(QStringLiteral("ab"), alias, 15, Qt::red);
        ASSERT_TRUE(resolved.attributesAt(0).contains(TextAttribute::Font)) << alias.toStdString();
        // QFont::family() returns the name that was asked for, not the family it was matched to,
        // so the alias itself is expected.
        EXPECT_EQ(resolved.attribute(TextAttribute::Font, 0).value<QFont>().family(), alias);
    }

    // The first argument is an alignment code, and 2 means right. The font is not passed in but is
    // the application's own.
    const toolkit::StyledText table
        = toolkit::makeTableAttributed(2, QStringLiteral("12"), Qt::gray);
    EXPECT_EQ(
        table.attribute(TextAttribute::Paragraph, 1).value<toolkit::ParagraphStyle>().alignment,
        Qt::AlignRight);
    EXPECT_EQ(table.attribute(TextAttribute::BaselineOffset, 0).toString(), QStringLiteral("0"));
    EXPECT_EQ(table.attribute(TextAttribute::Font, 0).value<QFont>(), QApplication::font());
}

TEST(AttributedText, insertingBeforeTheSelectionMovesIt)
{
    const toolkit::TextInsertion result
        = toolkit::insertBeforeSelection(QStringLiteral("0123456789"), 5, QStringLiteral("ab"));
    EXPECT_EQ(result.text, QStringLiteral("01234ab56789"));
    // The start moves by the length of the inserted text: 5 + 2 = 7.
    EXPECT_EQ(result.selectionStart, 7);

    QTextEdit view;
    view.setPlainText(QStringLiteral("0123456789"));
    QTextCursor selection(view.document());
    selection.setPosition(5);
    // KeepAnchor leaves the anchor at 5, so the characters 5 to 7 are selected.
    selection.setPosition(8, QTextCursor::KeepAnchor);
    // The view keeps its own cursor, so the selection counts only once it is handed over.
    view.setTextCursor(selection);
    toolkit::insertStringTextview(view, QStringLiteral("ab"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("01234ab56789"));
    // The same three characters stay selected, now from 7 to 10.
    EXPECT_EQ(view.textCursor().selectionStart(), 7);
    EXPECT_EQ(view.textCursor().selectionEnd(), 10);
}

TEST(AttributedText, highlightingKnowsNoWordBoundaries)
{
    using Range = std::pair<qsizetype, qsizetype>;
    // Matching respects case and ignores word limits: "if" is found at 0 and inside "endif" at 6,
    // but "If" at 9 is not. The empty word is skipped and matches nothing.
    EXPECT_EQ(
        toolkit::highlightRanges(QStringLiteral("if endif If"), {QStringLiteral("if"), QString()}),
        (QList<Range> {{0, 2}, {6, 2}}));
    EXPECT_EQ(toolkit::highlightRanges(QStringLiteral("ab"), {QStringLiteral("abc")}),
              QList<Range>());

    QTextEdit view;
    view.setPlainText(QStringLiteral("if endif If"));
    QTextCursor caret(view.document());
    // The caret is put inside "endif", away from both ends, so that any move during the
    // highlighting would show.
    caret.setPosition(4);
    view.setTextCursor(caret);
    toolkit::syntaxHighlight1(view, {QStringLiteral("if")}, Qt::red);
    EXPECT_EQ(colourAt(view, 0), QColor(Qt::red));
    // Position 7 is the last letter of "endif", inside the second match, while 3 is its first
    // letter and stays uncoloured.
    EXPECT_EQ(colourAt(view, 7), QColor(Qt::red));
    EXPECT_NE(colourAt(view, 3), QColor(Qt::red));
    EXPECT_NE(colourAt(view, 9), QColor(Qt::red));
    QTextCursor any(view.document());
    // Position 10 reads the "I" at 9, which no word matched, so the 14 points do not depend on a
    // match.
    any.setPosition(10);
    EXPECT_EQ(any.charFormat().fontPointSize(), 14.0);
    EXPECT_EQ(view.textCursor().position(), 4);
    EXPECT_FALSE(view.textCursor().hasSelection());
}
