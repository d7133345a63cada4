/*
 * Turns a look's text stops into a gradient picture and paints it in a widget. makeGradation()
 * fills the stop list, picks the size and renders through createGradientImage(), which parses each
 * stop and places the axis. paintEvent() only draws the stored picture, so a new frame size has no
 * effect until awakeFromNib(), refresh() or makeGradation() runs again.
 */
#include "views/GradientBackground.h"

#include <QColor>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolkit/Numbers.h"
#include "toolkit/PictureDrawing.h"

namespace views {

namespace {

// A component text read as its whole number: the leading numeric part, its fraction dropped.
int wholeNumber(const QString &text)
{
    const double value = toolkit::leadingDouble(text);
    // Converting a double outside int's range is undefined, so such values become 0. The negated
    // test catches NaN too, since its comparisons are false.
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return 0;
    return int(value);
}

float fraction(int value, float whole)
{
    return float(value) / whole;
}

// A point of a picture's model geometry (bottom-left origin) in its pixel rows.
QPointF toPixelPoint(const Picture &picture, QPointF point)
{
    // A zero-size rectangle lets the rectangle conversion serve for a single point.
    return toolkit::toPixelRect(picture, QRectF(point, QSizeF(0, 0))).topLeft();
}

} // namespace

StopColor stopColor(const ColorStop &stop)
{
    StopColor color;
    color.red = fraction(wholeNumber(stop.value(QStringLiteral("red"))), 255.0f);
    color.green = fraction(wholeNumber(stop.value(QStringLiteral("green"))), 255.0f);
    color.blue = fraction(wholeNumber(stop.value(QStringLiteral("blue"))), 255.0f);
    color.alpha = fraction(wholeNumber(stop.value(QStringLiteral("alpha"))), 100.0f);
    color.location = toolkit::leadingFloat(stop.value(QStringLiteral("position")));
    return color;
}

// For 200 by 100 at 270 degrees, the direction is (0, -1) and half is 50, so the axis runs from
// (100, 100) to (100, 0): top to bottom, as y points up.
GradientAxis gradientAxis(QSizeF size, double angle)
{
    const double radians = angle * std::numbers::pi / 180.0;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    // Half the rectangle's extent along the axis: its corners project onto [-half, half].
    const double half = (std::abs(size.width() * dx) + std::abs(size.height() * dy)) / 2;
    const QPointF centre(size.width() / 2, size.height() / 2);
    const QPointF along(dx * half, dy * half);
    return {centre - along, centre + along};
}

Picture createGradientImage(const QList<ColorStop> &stops, QSizeF size, double angle)
{
    Picture picture = toolkit::blankPicture(size);
    // A null picture has no pixels to paint on, so it is returned before a painter is opened.
    if (picture.isNull())
        return picture;

    const GradientAxis axis = gradientAxis(size, angle);
    // The axis has y pointing up but Qt paints with y pointing down; without this conversion,
    // vertical gradients would come out upside down.
    QLinearGradient gradient(toPixelPoint(picture, axis.start), toPixelPoint(picture, axis.end));
    QGradientStops qtStops;
    for (const ColorStop &stop : stops) {
        const StopColor color = stopColor(stop);
        // Qt takes locations in 0..1 only; the classes' own stops all lie there.
        qtStops.append({std::clamp(color.location, 0.0, 1.0),
                        QColor::fromRgbF(float(color.red), float(color.green), float(color.blue),
                                         float(std::clamp(color.alpha, 0.0, 1.0)))});
    }
    gradient.setStops(qtStops);

    QPainter painter(&picture.image);
    // Source mode writes the gradient's pixels with their alpha instead of blending them over what
    // the picture already holds.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(picture.image.rect(), gradient);
    return picture;
}

// The look is held by reference, so it must outlive the view; the constants in views::looks do.
GradientBackground::GradientBackground(const GradientLook &look, QWidget *parent)
    : QWidget(parent), m_look(look)
{
}

void GradientBackground::awakeFromNib()
{
    makeGradation();
}

void GradientBackground::refresh()
{
    makeGradation();
}

void GradientBackground::makeGradation()
{
    // stopColor() looks values up under these same literal names, so a key changed here must
    // change there too.
    key1a = QStringLiteral("red");
    key1b = QStringLiteral("green");
    key1c = QStringLiteral("blue");
    key1d = QStringLiteral("alpha");
    key1e = QStringLiteral("position");

    // Without clearing, each rebuild would append the look's stops again.
    m_colorArray.clear();
    for (const GradientLook::Stop &stop : m_look.stops) {
        m_dict = ColorStop {
            {key1a, QString::fromLatin1(stop.red)},      {key1b, QString::fromLatin1(stop.green)},
            {key1c, QString::fromLatin1(stop.blue)},     {key1d, QString::fromLatin1(stop.alpha)},
            {key1e, QString::fromLatin1(stop.position)},
        };
        // The list keeps a copy, so m_dict can be reused and ends up holding the last stop.
        m_colorArray.append(m_dict);
    }

    // In a frame 500 by 300, backgroundView11 gives 230 by 300, and backgroundView14 stays 356 by
    // 6500.
    const QSizeF size(m_look.width.value_or(width()), m_look.height.value_or(height()));
    myImage = createGradientImage(size, m_look.angle);
    // Set even if the picture came out null, so a BackgroundView10 first built without area still
    // rebuilds when it is resized.
    m_built = true;
    update();
}

Picture GradientBackground::createGradientImage(QSizeF size, double angle) const
{
    return views::createGradientImage(m_colorArray, size, angle);
}

void GradientBackground::paintEvent(QPaintEvent *)
{
    if (myImage.isNull())
        return;
    // The view's origin is its bottom-left corner: a picture taller than the view shows its
    // bottom part, one wider shows its left part.
    QPainter painter(this);
    // A 6500-point picture in a view 100 high is drawn at y = -6400, leaving its last 100 rows
    // visible.
    painter.drawImage(QRectF(QPointF(0, height() - myImage.size.height()), myImage.size),
                      myImage.image);
}

} // namespace views
