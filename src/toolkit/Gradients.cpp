#include "toolkit/Gradients.h"

#include "toolkit/PictureDrawing.h"
#include "toolkit/TextPictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace toolkit {

namespace {

// Fills the whole picture with the gradient, drawn in the model's geometry.
void fillWithGradient(Picture &picture, const QGradientStops &gradient, double angle)
{
    const double w = picture.size.width();
    const double h = picture.size.height();
    const double radians = (std::isfinite(angle) ? angle : 0.0) * std::numbers::pi / 180.0;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    // Half the rectangle's extent along the direction: its corners project onto this range.
    const double reach = (w * std::abs(dx) + h * std::abs(dy)) / 2;
    const QPointF centre(w / 2, h / 2);
    const QPointF start(centre.x() - dx * reach, centre.y() - dy * reach);
    const QPointF end(centre.x() + dx * reach, centre.y() + dy * reach);

    // Model points to pixels: origin bottom left, y up.
    const QPointF density = pixelsPerPoint(picture);
    const double top = picture.image.height();
    QLinearGradient linear(QPointF(start.x() * density.x(), top - start.y() * density.y()),
                           QPointF(end.x() * density.x(), top - end.y() * density.y()));
    linear.setStops(gradient);
    linear.setSpread(QGradient::PadSpread);
    QPainter painter(&picture.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(picture.image.rect(), linear);
}

} // namespace

QGradientStops twoColorGradient(const QColor &start, const QColor &end)
{
    return {{0.0, start}, {1.0, end}};
}

Picture gradientPicture(const QGradientStops &gradient, QSizeF size, double angle)
{
    Picture picture = Picture::canvas(size);
    if (!picture.isNull() && !gradient.isEmpty())
        fillWithGradient(picture, gradient, angle);
    return picture;
}

Picture gradientTextPicture(const QString &text, const QFont &font, const QGradientStops &gradient,
                            double angle)
{
    // The text drawn white on a black grey mask (cleared first, so the surroundings are
    // certain to stay transparent), then the mask's grey becomes the gradient's coverage.
    const Picture mask = textPicture(text, font, Qt::white);
    Picture picture = gradientPicture(gradient, measureText(text, font), angle);
    if (picture.isNull() || mask.isNull())
        return {};
    QPainter painter(&picture.image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask.image);
    return picture;
}

} // namespace toolkit
