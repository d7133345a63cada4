// The controller's styled texts and text-view helpers.
#include "AppDelegate.h"

#include "toolkit/AttributedText.h"

#include <QTextEdit>

// The toolkit:: prefix matters in these methods: the free function has the same name, and without
// the prefix the call would find this method again and recurse without end.
toolkit::StyledText AppDelegate::textAttributes(const QString &first, const QColor &firstColor,
                                                const QString &second, const QColor &secondColor)
{
    return toolkit::textAttributes(first, firstColor, second, secondColor);
}

void AppDelegate::insertStringTextview(QTextEdit *view, const QString &text)
{
    // A null view is skipped, since the toolkit function takes a reference and dereferencing null
    // would be undefined.
    if (view)
        toolkit::insertStringTextview(*view, text);
}

void AppDelegate::syntaxHighlight1(QTextEdit *view, const QStringList &words, const QColor &color)
{
    // The same null check as in insertStringTextview; the word list and colour go on unchanged.
    if (view)
        toolkit::syntaxHighlight1(*view, words, color);
}

toolkit::StyledText AppDelegate::makeAttributedString(
    const QString &text, const QString &fontName, double fontSize, const QColor &textColor,
    qint64 alignment, const QColor &shadowColor, QSizeF shadowOffset, double shadowBlurRadius,
    qint64 underline, const QColor &underlineColor, qint64 strikethrough,
    const QColor &strikethroughColor, double kerning, double lineSpacing, double strokeWidth,
    const QColor &strokeColor, bool bold, bool italic)
{
    // The braces fill one settings value by position, so their order has to follow the order of
    // its fields. Neighbours such as bold and italic share a type, and swapping them would still
    // compile.
    return toolkit::makeAttributedString(text,
                                         {fontName, fontSize, textColor, alignment, shadowColor,
                                          shadowOffset, shadowBlurRadius, underline, underlineColor,
                                          strikethrough, strikethroughColor, kerning, lineSpacing,
                                          strokeWidth, strokeColor, bold, italic});
}

toolkit::StyledText AppDelegate::makeAttributedText(const QString &text, const QString &fontName,
                                                    double size, const QColor &color)
{
    // Takes just four settings and leaves the rest to the toolkit function.
    return toolkit::makeAttributedText(text, fontName, size, color);
}

toolkit::StyledText AppDelegate::makeTableAttributed(qint64 alignment, const QString &text,
                                                     const QColor &color)
{
    return toolkit::makeTableAttributed(alignment, text, color);
}

QFont AppDelegate::makeBoldItalicFont(const QFont &font, bool bold, bool italic)
{
    return toolkit::makeBoldItalicFont(font, bold, italic);
}
