/*
 * Turns a (group, shape) pair into something a test can measure: the commands it sends, or an
 * antialiased image whose alpha channel is its coverage. The image has its rows flipped against
 * the outline's upward y axis, and alphaAtFraction undoes that flip when it reads a pixel back.
 * The list of pairs is written out by hand, so a new outline must be added there to be tested.
 */
#include "OutlineTestSupport.h"

#include "outline/OutlineDrawing.h"
#include "outline/makeBezierPath.h"

#include <QPainter>

std::set<GroupShape> outlinedPairs()
{
    std::set<GroupShape> pairs;
    const auto addRange = [&pairs](qint64 group, qint64 first, qint64 last) {
        for (qint64 shape = first; shape <= last; ++shape)
            pairs.insert({group, shape});
    };
    addRange(0, 0, 10);
    addRange(1, 0, 8);
    addRange(2, 0, 21);
    addRange(3, 0, 7);
    addRange(4, 0, 5);
    addRange(4, 9, 9);
    addRange(4, 11, 11);
    addRange(4, 13, 15);
    addRange(4, 17, 19);
    addRange(4, 21, 28);
    addRange(4, 30, 73);
    return pairs;
}

QList<OutlineCommand> commandsOf(qint64 group, qint64 shape, const QRectF &rect)
{
    RecordingSink sink;
    makeBezierPath().makePath(group, shape, rect, sink);
    return sink.commands;
}

QImage renderOutline(qint64 group, qint64 shape, const QRectF &rect, QSize canvas)
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(yUpToYDown(canvas.height()));
    painter.fillPath(makeBezierPath().makePath(group, shape, rect), Qt::black);
    return image;
}

double coveredArea(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y));
    return sum / 255.0;
}

int alphaAtFraction(const QImage &image, double fx, double fy)
{
    const int x = int(fx * image.width());
    // Fractions must stay below 1: in 200 rows, 0.5 gives row 99, while 1.0 would give row -1.
    const int row = image.height() - 1 - int(fy * image.height());
    return qAlpha(image.pixel(x, row));
}
