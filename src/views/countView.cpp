/*
 * Turns a number into a finished picture when it is set, so that painting only copies it.
 * setNumber has stringImage2 draw the text on a filled rectangle, passes the result to
 * roundCorners2 for the cut, stores it and asks for a repaint. The picture keeps the size the view
 * had at that call.
 */
#include "views/countView.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The badge's number: a 222-point face at one pixel a point.
constexpr int numberPixelSize = 222;

// Fractions of a pixel are cut off. An empty size gives a null image, which both callers test
// before they open a painter on it.
QImage canvas(QSizeF size)
{
    QImage image(QSize(int(size.width()), int(size.height())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

countView::countView(QWidget *parent) : QWidget(parent) { }

QImage countView::stringImage2(const QString &text, const QColor &background,
                               const QColor &textColor, QSizeF size)
{
    QImage image = canvas(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRectF(QPointF(0, 0), size), background);
    // The background went in with Source, alpha included; the text needs SourceOver so that its
    // soft edges blend into it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(numberPixelSize);
    painter.setFont(font);
    painter.setPen(textColor);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text);
    const double textHeight = metrics.height();
    // Centred by the measured box: the same from the top as from the bottom.
    const QPointF topLeft((size.width() - textWidth) / 2, (size.height() - textHeight) / 2);
    // drawText wants the baseline, not the top: in a view 300 high, a text 260 high with ascent
    // 210 starts at 20 and has its baseline at 230.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    return image;
}

QImage countView::roundCorners2(const QImage &picture, QSizeF size, double xRadius, double yRadius)
{
    QImage image = canvas(QSizeF(picture.size()));
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An antialiased cut: the shape filled with the picture, not a clip path.
    QPainterPath shape;
    shape.setFillRule(Qt::OddEvenFill);
    shape.addRoundedRect(QRectF(QPointF(0, 0), size), xRadius, yRadius);
    painter.fillPath(shape, QBrush(picture));
    return image;
}

void countView::setNumber(qint64 number)
{
    shownNumber = number;
    const QSizeF size(width(), height());
    const QImage text = stringImage2(QString::number(number), Qt::black, Qt::white, size);
    // Half the sides as radii make an ellipse: 200 by 100 gives radii 100 and 50.
    badge = roundCorners2(text, size, size.width() / 2, size.height() / 2);
    update();
}

void countView::paintEvent(QPaintEvent *)
{
    if (badge.isNull())
        return;
    QPainter painter(this);
    // The badge's lower left corner at the view's lower left corner.
    painter.drawImage(QPointF(0, height() - badge.height()), badge);
}

void countView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseDown();
}
