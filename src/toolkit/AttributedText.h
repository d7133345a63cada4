#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <optional>

class QTextEdit;

// Styled text: a text whose code units each carry a set of attributes (colour, font, shadow,
// paragraph style, underline, strike-through, kerning, stroke), and the operations that build
// it. Ranges count UTF-16 code units; a range reaching outside the text is cut to it.
namespace toolkit {

enum class TextAttribute {
    ForegroundColor, // QColor
    Font, // QFont
    Shadow, // TextShadow
    Paragraph, // ParagraphStyle
    BaselineOffset, // QString
    UnderlineStyle, // int: 0 none, 1 single, 9 double
    UnderlineColor, // QColor
    StrikethroughStyle, // int, as the underline
    StrikethroughColor, // QColor
    Kerning, // float
    StrokeWidth, // float
    StrokeColor, // QColor
};
using TextAttributes = QMap<TextAttribute, QVariant>;

struct TextShadow
{
    QColor color;
    QSizeF offset;
    double blurRadius = 0;
    friend bool operator==(const TextShadow &, const TextShadow &) = default;
};

struct ParagraphStyle
{
    std::optional<Qt::Alignment> alignment; // the default (natural) alignment when none
    double lineSpacing = 0;
    friend bool operator==(const ParagraphStyle &, const ParagraphStyle &) = default;
};

class StyledText
{
public:
    StyledText() = default;
    explicit StyledText(const QString &text, const TextAttributes &attributes = {});

    const QString &text() const { return m_text; }
    qsizetype length() const { return m_text.size(); }
    void append(const StyledText &other);

    // Replaces every attribute over the range.
    void setAttributes(const TextAttributes &attributes, qsizetype start, qsizetype length);
    // Adds the attributes over the range, replacing those of the same kind only.
    void addAttributes(const TextAttributes &attributes, qsizetype start, qsizetype length);
    void addAttribute(TextAttribute kind, const QVariant &value, qsizetype start, qsizetype length);

    TextAttributes attributesAt(qsizetype position) const;
    QVariant attribute(TextAttribute kind, qsizetype position) const;

    struct Run
    {
        qsizetype start;
        qsizetype length;
        TextAttributes attributes;
    };
    // The text's runs of equal attributes, in order.
    QList<Run> runs() const;

private:
    QString m_text;
    QList<TextAttributes> m_attributes; // one a code unit
};

// Line codes: 0 none (0), 1 single (1), any other double (9).
int lineStyleOfCode(qint64 code);
// Alignment codes: 0 left, 1 centre, 2 right, 3 justified; none for any other.
std::optional<Qt::Alignment> alignmentOfCode(qint64 code);
// A font by family name at the point size; nothing when the font system cannot resolve the
// family (fontFamilyResolves).
std::optional<QFont> namedFont(const QString &name, double pointSize);

// The first text in its colour and Helvetica 13, a line feed without attributes, the second
// text in its colour and Helvetica 11.
StyledText textAttributes(const QString &first, const QColor &firstColor, const QString &second,
                          const QColor &secondColor);

struct AttributedStringStyle
{
    QString fontName;
    double fontSize = 0;
    QColor textColor; // invalid: no colour, shadow or font is set
    qint64 alignment = 0;
    QColor shadowColor;
    QSizeF shadowOffset;
    double shadowBlurRadius = 0;
    qint64 underline = 0;
    QColor underlineColor;
    qint64 strikethrough = 0;
    QColor strikethroughColor;
    double kerning = 0;
    double lineSpacing = 0;
    double strokeWidth = 0;
    QColor strokeColor;
    bool bold = false;
    bool italic = false;
};
StyledText makeAttributedString(const QString &text, const AttributedStringStyle &style);
// The named font at the size and the colour over the whole text (the colour alone when the
// system has no such font).
StyledText makeAttributedText(const QString &text, const QString &fontName, double size,
                              const QColor &color);
// Baseline offset "0", the alignment, the colour and the system font over the whole text.
StyledText makeTableAttributed(qint64 alignment, const QString &text, const QColor &color);
// Bold when only bold is asked; italic (and not made bold) whenever italic is asked; else the
// font itself.
QFont makeBoldItalicFont(const QFont &font, bool bold, bool italic);

// Text views.
struct TextInsertion
{
    QString text;
    qsizetype selectionStart;
};
// The inserted text put before the selection, which moves behind it.
TextInsertion insertBeforeSelection(const QString &text, qsizetype selectionStart,
                                    const QString &inserted);
// The ranges where a word of the list stands, exactly and in any word (no word boundaries).
QList<std::pair<qsizetype, qsizetype>> highlightRanges(const QString &text,
                                                       const QStringList &words);
void insertStringTextview(QTextEdit &view, const QString &text);
// Colours the listed words, sets the whole text to Helvetica 14, and keeps a selection start.
void syntaxHighlight1(QTextEdit &view, const QStringList &words, const QColor &color);

} // namespace toolkit

Q_DECLARE_METATYPE(toolkit::TextShadow)
Q_DECLARE_METATYPE(toolkit::ParagraphStyle)
