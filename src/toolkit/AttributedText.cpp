/*
 * Holds styled text as a string plus a parallel list of attribute maps, grown in step so that
 * index i means the same code unit in both. The builder functions turn numeric codes into line
 * styles and alignments, find fonts by name and lay the results over the whole text. The functions
 * on QTextEdit work on its plain text instead: helpers that touch no widget work out the new text
 * or the ranges to colour, then the view is changed. Both read the selection first, because
 * setPlainText() loses it.
 */
#include "toolkit/AttributedText.h"

#include "toolkit/Fonts.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>

namespace toolkit {

namespace {

// The part of [start, start + length) that lies inside a text of the size.
std::pair<qsizetype, qsizetype> clampedRange(qsizetype size, qsizetype start, qsizetype length)
{
    // Only the start is cut here; the end below is still counted from the uncut start, so start -2
    // with length 5 covers [0, 3), not [0, 5).
    const qsizetype begin = std::clamp<qsizetype>(start, 0, size);
    // The lower bound is begin, not 0, so a range wholly behind the text comes out empty: size 5,
    // start 8, length 2 gives [5, 5).
    const qsizetype end = length < 0 ? begin : std::clamp<qsizetype>(start + length, begin, size);
    return {begin, end};
}

// Unlike namedFont(), this does not ask whether the family resolves; Qt picks a substitute where
// it is missing.
QFont helvetica(double pointSize)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

StyledText::StyledText(const QString &text, const TextAttributes &attributes)
    : m_text(text), m_attributes(text.size(), attributes)
{
}

void StyledText::append(const StyledText &other)
{
    // Both lists must grow together: ranges are cut to the length of the text, but then index the
    // attribute list.
    m_text += other.m_text;
    m_attributes += other.m_attributes;
}

void StyledText::setAttributes(const TextAttributes &attributes, qsizetype start, qsizetype length)
{
    const auto [begin, end] = clampedRange(m_text.size(), start, length);
    for (qsizetype i = begin; i < end; ++i)
        m_attributes[i] = attributes;
}

void StyledText::addAttributes(const TextAttributes &attributes, qsizetype start, qsizetype length)
{
    const auto [begin, end] = clampedRange(m_text.size(), start, length);
    // Inserting a map overwrites the kinds present in both and leaves the rest, so adding a font
    // keeps a colour set earlier.
    for (qsizetype i = begin; i < end; ++i)
        m_attributes[i].insert(attributes);
}

void StyledText::addAttribute(TextAttribute kind, const QVariant &value, qsizetype start,
                              qsizetype length)
{
    addAttributes(TextAttributes {{kind, value}}, start, length);
}

TextAttributes StyledText::attributesAt(qsizetype position) const
{
    return position >= 0 && position < m_attributes.size() ? m_attributes.at(position)
                                                           : TextAttributes();
}

QVariant StyledText::attribute(TextAttribute kind, qsizetype position) const
{
    // An invalid QVariant comes back both for a position outside the text and for a kind not set
    // there.
    return attributesAt(position).value(kind);
}

QList<StyledText::Run> StyledText::runs() const
{
    QList<Run> result;
    for (qsizetype i = 0; i < m_attributes.size(); ++i) {
        // Maps compare by value, shadows and paragraph styles through their own operator==, so
        // neighbours set by separate calls still join. Red "ab" followed by a plain line feed
        // gives the runs {0, 2} and {2, 1}; an empty text gives none.
        if (!result.isEmpty() && result.last().attributes == m_attributes.at(i))
            ++result.last().length;
        else
            result.append({i, 1, m_attributes.at(i)});
    }
    return result;
}

int lineStyleOfCode(qint64 code)
{
    return code == 0 ? 0 : code == 1 ? 1 : 9;
}

std::optional<Qt::Alignment> alignmentOfCode(qint64 code)
{
    switch (code) {
    case 0:
        return Qt::AlignLeft;
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    case 3:
        return Qt::AlignJustify;
    default:
        return {};
    }
}

std::optional<QFont> namedFont(const QString &name, double pointSize)
{
    // The size test is written as a negation so that NaN is refused along with zero and negative
    // sizes.
    if (name.isEmpty() || !fontFamilyResolves(name) || !(pointSize > 0))
        return {};
    QFont font(name);
    font.setPointSizeF(pointSize);
    return font;
}

StyledText textAttributes(const QString &first, const QColor &firstColor, const QString &second,
                          const QColor &secondColor)
{
    StyledText text(
        first,
        {{TextAttribute::ForegroundColor, firstColor}, {TextAttribute::Font, helvetica(13)}});
    text.append(StyledText(QStringLiteral("\n")));
    text.append(StyledText(
        second,
        {{TextAttribute::ForegroundColor, secondColor}, {TextAttribute::Font, helvetica(11)}}));
    return text;
}

StyledText makeAttributedString(const QString &text, const AttributedStringStyle &style)
{
    const qsizetype all = text.size();
    StyledText styled(text);
    const TextShadow shadow {style.shadowColor, style.shadowOffset, style.shadowBlurRadius};
    const ParagraphStyle paragraph {alignmentOfCode(style.alignment), style.lineSpacing};
    styled.addAttribute(TextAttribute::BaselineOffset, QStringLiteral("0"), 0, all);
    styled.addAttribute(TextAttribute::Paragraph, QVariant::fromValue(paragraph), 0, all);
    styled.addAttribute(TextAttribute::UnderlineStyle, lineStyleOfCode(style.underline), 0, all);
    styled.addAttribute(TextAttribute::UnderlineColor, style.underlineColor, 0, all);
    styled.addAttribute(TextAttribute::StrikethroughStyle, lineStyleOfCode(style.strikethrough), 0,
                        all);
    styled.addAttribute(TextAttribute::StrikethroughColor, style.strikethroughColor, 0, all);
    // Colour, shadow and font go on together, and only as far as the first one that is missing.
    if (style.textColor.isValid()) {
        // Only the text colour is tested for validity; the underline, strike-through and stroke
        // colours are stored even when invalid, so a reader of those kinds can meet an invalid
        // QColor.
        TextAttributes look {{TextAttribute::ForegroundColor, style.textColor},
                             {TextAttribute::Shadow, QVariant::fromValue(shadow)}};
        // When the font cannot be had, the colour and shadow are still applied and the Font kind
        // stays unset.
        if (const auto font = namedFont(style.fontName, style.fontSize))
            look.insert(TextAttribute::Font, makeBoldItalicFont(*font, style.bold, style.italic));
        styled.addAttributes(look, 0, all);
    }
    styled.addAttribute(TextAttribute::Kerning, float(style.kerning), 0, all);
    styled.addAttributes({{TextAttribute::StrokeColor, style.strokeColor},
                          {TextAttribute::StrokeWidth, float(style.strokeWidth)}},
                         0, all);
    return styled;
}

StyledText makeAttributedText(const QString &text, const QString &fontName, double size,
                              const QColor &color)
{
    // The colour goes in untested here, unlike in makeAttributedString().
    TextAttributes attributes {{TextAttribute::ForegroundColor, color}};
    if (const auto font = namedFont(fontName, size))
        attributes.insert(TextAttribute::Font, *font);
    return StyledText(text, attributes);
}

StyledText makeTableAttributed(qint64 alignment, const QString &text, const QColor &color)
{
    const ParagraphStyle paragraph {alignmentOfCode(alignment), 0};
    // The application font is copied at this moment; a later change of it does not reach texts
    // already built.
    return StyledText(text,
                      {{TextAttribute::BaselineOffset, QStringLiteral("0")},
                       {TextAttribute::Paragraph, QVariant::fromValue(paragraph)},
                       {TextAttribute::ForegroundColor, color},
                       {TextAttribute::Font, QApplication::font()}});
}

QFont makeBoldItalicFont(const QFont &font, bool bold, bool italic)
{
    QFont converted = font;
    // Italic is tested first, so it wins when both are asked. Flags are only switched on: a font
    // that comes in bold stays bold when made italic.
    if (italic)
        converted.setItalic(true);
    else if (bold)
        converted.setBold(true);
    return converted;
}

TextInsertion insertBeforeSelection(const QString &text, qsizetype selectionStart,
                                    const QString &inserted)
{
    // A start beyond the text appends. With "abc", start 1 and "X" the result is "aXbc" with the
    // selection start at 2.
    const qsizetype at = std::clamp<qsizetype>(selectionStart, 0, text.size());
    return {text.left(at) + inserted + text.mid(at), at + inserted.size()};
}

QList<std::pair<qsizetype, qsizetype>> highlightRanges(const QString &text,
                                                       const QStringList &words)
{
    QList<std::pair<qsizetype, qsizetype>> ranges;
    for (qsizetype position = 0; position < text.size(); ++position) {
        for (const QString &word : words) {
            // Every position is tried with each word, so overlaps are all reported: "aa" in "aaa"
            // gives {0, 2} and {1, 2}. An empty word would match at every position with length 0,
            // hence the test.
            if (!word.isEmpty() && QStringView(text).mid(position).startsWith(word))
                ranges.append({position, word.size()});
        }
    }
    return ranges;
}

void insertStringTextview(QTextEdit &view, const QString &text)
{
    const QTextCursor selection = view.textCursor();
    // The length is kept so that the same characters can be selected again: "bc" selected in
    // "abcd" with "XY" inserted gives "aXYbcd", and the new selection runs from 3 to 5.
    const qsizetype length = selection.selectionEnd() - selection.selectionStart();
    const TextInsertion result
        = insertBeforeSelection(view.toPlainText(), selection.selectionStart(), text);
    view.setPlainText(result.text);
    QTextCursor moved(view.document());
    moved.setPosition(int(result.selectionStart));
    // The anchor is at the start and the cursor at the end, so a selection made backwards comes
    // back as a forward one.
    moved.setPosition(int(result.selectionStart + length), QTextCursor::KeepAnchor);
    view.setTextCursor(moved);
}

void syntaxHighlight1(QTextEdit &view, const QStringList &words, const QColor &color)
{
    // Must be read before setPlainText(), which puts the cursor back at the start.
    const int selectionStart = view.textCursor().selectionStart();
    const QString text = view.toPlainText();
    view.setPlainText(text);
    QTextCharFormat coloured;
    coloured.setForeground(color);
    for (const auto &[start, length] : highlightRanges(text, words)) {
        QTextCursor range(view.document());
        range.setPosition(int(start));
        range.setPosition(int(start + length), QTextCursor::KeepAnchor);
        range.setCharFormat(coloured);
    }
    QTextCharFormat font;
    font.setFontFamilies({QStringLiteral("Helvetica")});
    font.setFontPointSize(14);
    QTextCursor whole(view.document());
    whole.select(QTextCursor::Document);
    // Merging changes only family and size, so the word colours set above survive; setCharFormat()
    // here would wipe them.
    whole.mergeCharFormat(font);
    // At 0 the cursor already stands in the right place. Only the start is restored, so a selected
    // stretch ends up as a bare cursor.
    if (selectionStart > 0) {
        QTextCursor empty(view.document());
        empty.setPosition(selectionStart);
        view.setTextCursor(empty);
    }
}

} // namespace toolkit
