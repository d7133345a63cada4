/*
 * Draws text and simple shapes into pictures. Plain text is measured with font metrics, given a
 * canvas and drawn by drawTextAt; styled text is laid out in a QTextDocument that supplies both
 * its size and its drawing. Shapes are filled with the y axis pointing up, whereas text is painted
 * downwards from the top left of a pixel rectangle so that the glyphs stay upright. The functions
 * that draw check for a null picture before they open a painter on it.
 */
#include "toolkit/TextPictures.h"

#include "toolkit/AttributedText.h"
#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureOps.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// A painter whose coordinates are the picture's points with the origin at the bottom left.
void useModelGeometry(QPainter &painter, const Picture &picture)
{
    const QPointF density = pixelsPerPoint(picture);
    // The origin moves to the bottom edge before the y axis is flipped. At 2 pixels per point in
    // an image 100 pixels high, y = 10 lands on 100 - 20 = 80.
    painter.translate(0, picture.image.height());
    painter.scale(density.x(), -density.y());
}

// A clear canvas; a text without extent gives a null picture rather than a failed allocation.
Picture clearCanvas(QSizeF size)
{
    return Picture::canvas(size);
}

// The styled text as a laid-out document without margins: each run keeps its font and colour.
void layOut(QTextDocument &document, const StyledText &text)
{
    // The default margin would enlarge the measured size and push the text away from the corner.
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    for (const StyledText::Run &run : text.runs()) {
        QTextCharFormat format;
        // A run without this attribute gives an invalid value, which does not convert, so the
        // document's default font stays in use.
        const QVariant font = run.attributes.value(TextAttribute::Font);
        if (font.canConvert<QFont>())
            format.setFont(font.value<QFont>());
        const QVariant colour = run.attributes.value(TextAttribute::ForegroundColor);
        if (colour.canConvert<QColor>())
            format.setForeground(colour.value<QColor>());
        // Inserting moves the cursor behind the new text, so the runs follow one another in order.
        cursor.insertText(text.text().mid(run.start, run.length), format);
    }
}

} // namespace

QFont pictureFont(const QString &name, double size)
{
    QFont font(name);
    // A size that is not finite becomes 12; others are held between 1 and 4096. Rounding follows,
    // as pixel sizes are whole numbers: 13.5 becomes 14.
    const double pixels = std::isfinite(size) ? std::clamp(size, 1.0, 4096.0) : 12.0;
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

QSizeF measureText(const QString &text, const QFont &font)
{
    // The default size counts as empty, so a canvas made from it is null.
    if (text.isEmpty())
        return {};
    const QFontMetricsF metrics(font);
    // Flags of 0 let line feeds start new lines, as the drawing in drawTextAt does too.
    return metrics.size(0, text);
}

void drawTextAt(Picture &picture, const QString &text, const QFont &font, const QColor &color,
                QPointF point)
{
    if (picture.isNull() || text.isEmpty() || !std::isfinite(point.x())
        || !std::isfinite(point.y()))
        return;
    const QSizeF size = measureText(text, font);
    const QRectF pixels = toPixelRect(picture, QRectF(point, size));
    const QPointF density = pixelsPerPoint(picture);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Moves in pixels first and scales afterwards, so the font and rectangle below are in points.
    // At a density of 2, a font of 12 pixels covers 24 pixels of the image.
    painter.translate(pixels.topLeft());
    painter.scale(density.x(), density.y());
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignLeft | Qt::AlignTop, text);
}

Picture centredTextPicture(const QString &text, const QColor &fill, const QColor &textColor,
                           const QFont &font, QSizeF size)
{
    Picture picture = solidCanvas(size, fill);
    const QSizeF textSize = measureText(text, font);
    // A text 40 wide in a picture 100 wide starts at 30. A wider text gets a negative start and
    // sticks out equally on both sides.
    drawTextAt(
        picture, text, font, textColor,
        QPointF((size.width() - textSize.width()) / 2, (size.height() - textSize.height()) / 2));
    return picture;
}

Picture textPicture(const QString &text, const QFont &font, const QColor &color)
{
    Picture picture = clearCanvas(measureText(text, font));
    drawTextAt(picture, text, font, color, QPointF(0, 0));
    return picture;
}

Picture offsetTextPicture(const QString &text, const QFont &font, QPointF offset)
{
    const QSizeF size = measureText(text, font);
    // The canvas grows by the offset so that the shifted text still fits: a 40 x 10 text with
    // offset (2, 3) gets 42 x 13.
    Picture picture = clearCanvas(QSizeF(size.width() + offset.x(), size.height() + offset.y()));
    drawTextAt(picture, text, font, Qt::white, offset);
    return picture;
}

Picture textInFramePicture(QSizeF frame, const QString &text, const QFont &font,
                           const QColor &color)
{
    Picture picture = clearCanvas(frame);
    const QSizeF size = measureText(text, font);
    // Starts at the left edge and is centred in height only: a text 10 high in a frame 30 high
    // sits at y = 10.
    drawTextAt(picture, text, font, color, QPointF(0, (frame.height() - size.height()) / 2));
    return picture;
}

QSizeF measureStyledText(const StyledText &text)
{
    QTextDocument document;
    layOut(document, text);
    // A document without text still has the height of one line, so an empty text has to be singled
    // out.
    return text.text().isEmpty() ? QSizeF() : document.size();
}

Picture styledTextPicture(const StyledText &text, const QRectF &rect)
{
    QTextDocument document;
    layOut(document, text);
    // The canvas takes its size from the text, not from rect, which only places and clips the
    // drawing.
    Picture picture = clearCanvas(measureStyledText(text));
    if (picture.isNull())
        return picture;
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF pixels = toPixelRect(picture, rect);
    const QPointF density = pixelsPerPoint(picture);
    painter.translate(pixels.topLeft());
    painter.scale(density.x(), density.y());
    // Set after the move and the scaling, so the clip is in points from the rectangle's corner,
    // the same origin the document draws from.
    painter.setClipRect(QRectF(QPointF(0, 0), rect.size()));
    document.drawContents(&painter);
    return picture;
}

Picture ellipsePicture(QSizeF size, const QColor &color)
{
    Picture picture = clearCanvas(size);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    useModelGeometry(painter, picture);
    QPainterPath ellipse;
    // The ellipse touches all four edges of the canvas.
    ellipse.addEllipse(QRectF(QPointF(0, 0), size));
    // The fill replaces pixels, so a translucent colour keeps its own alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(ellipse, color);
    return picture;
}

Picture discPicture(double diameter, const QColor &color)
{
    // The filled square cut to the inscribed circle.
    const Picture square = solidCanvas(QSizeF(diameter, diameter), color);
    // Radii of half the side leave no straight edges: a diameter of 20 gives corners of radius 10
    // that meet as a circle.
    return roundedCutout(square, square.size, diameter * 0.5, diameter * 0.5);
}

Picture roundedCutout(const Picture &picture, QSizeF size, double xRadius, double yRadius)
{
    if (picture.isNull())
        return {};
    // The result keeps the size and density of the whole picture, even when the shape is smaller.
    // A 60 x 60 shape on a 100 x 100 picture keeps its lower left part and leaves the rest clear.
    Picture result = blankPicture(picture.size, pixelsPerPoint(picture));
    if (result.isNull())
        return result;
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    useModelGeometry(painter, result);
    QPainterPath shape;
    shape.setFillRule(Qt::OddEvenFill);
    // A negative radius counts as 0 and gives square corners.
    shape.addRoundedRect(QRectF(QPointF(0, 0), size), std::max(0.0, xRadius),
                         std::max(0.0, yRadius));
    // The picture fills the shape: an antialiased edge rather than a hard clip.
    QTransform toPicture;
    // Maps image rows, counted from the top, to points counted from the bottom; the painter's own
    // flip then sets the picture upright. For 100 rows over 50 points, row 20 goes to y = 50 - 10
    // = 40, and the painter puts that at 100 - 80 = 20 again.
    toPicture.translate(0, picture.size.height());
    toPicture.scale(picture.size.width() / picture.image.width(),
                    -picture.size.height() / picture.image.height());
    QBrush brush(picture.image);
    brush.setTransform(toPicture);
    painter.fillPath(shape, brush);
    return result;
}

} // namespace toolkit
