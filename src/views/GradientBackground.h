#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>

#include "toolkit/Picture.h"

// The gradient backgrounds: each renders its linear gradient once into a picture and then draws
// that picture unchanged until the next rebuild. The classes differ only in their colour stops,
// their picture size and the angle of the gradient.
namespace views {

// One colour stop as text, under the keys "red", "green", "blue" (0 to 255), "alpha" (a
// percentage) and "position" (0 to 1, the leading decimal number of the text).
using ColorStop = QMap<QString, QString>;

// The colour of a stop: components over 255 and alpha over 100, each divided in single
// precision; and its location along the gradient, in single precision.
struct StopColor
{
    double red = 0, green = 0, blue = 0, alpha = 0, location = 0;
};
StopColor stopColor(const ColorStop &stop);

// The gradient's axis in a rectangle of the size at the angle (degrees, counter-clockwise from
// the positive x axis, y up): location 0 on the corner or edge farthest against the direction,
// location 1 on the one farthest along it. Points with the origin at the bottom left.
struct GradientAxis
{
    QPointF start, end;
};
GradientAxis gradientAxis(QSizeF size, double angle);

// A picture of the size (one pixel a point, each side truncated) holding the gradient of the
// stops at the angle; null when the size holds no pixel or is too large.
Picture createGradientImage(const QList<ColorStop> &stops, QSizeF size, double angle);

// What sets one gradient class apart. A side without a fixed length takes the frame's.
struct GradientLook
{
    struct Stop
    {
        const char *red, *green, *blue, *alpha, *position;
    };
    QList<Stop> stops;
    std::optional<double> width, height;
    double angle = 0;
};

// The six classes' looks (GradientLooks.cpp).
namespace looks {
extern const GradientLook backgroundView1, backgroundView10, backgroundView11, backgroundView12,
    backgroundView13, backgroundView14;
}

// The common part of the six gradient views.
class GradientBackground : public QWidget
{
    Q_OBJECT

public:
    // Rebuilds the picture once the interface file has made and laid out the view.
    void awakeFromNib();
    // Rebuilds the picture for the current frame.
    void refresh();
    // Rebuilds the stop list and the picture from the class's look and marks the view for
    // redrawing.
    void makeGradation();
    Picture createGradientImage(QSizeF size, double angle) const;

    const Picture &picture() const { return myImage; }
    const QList<ColorStop> &colorArray() const { return m_colorArray; }
    const ColorStop &dict() const { return m_dict; }
    // Whether a rebuild has run (a frame without area builds no picture).
    bool hasBeenBuilt() const { return m_built; }

protected:
    GradientBackground(const GradientLook &look, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    const GradientLook &m_look;
    Picture myImage;
    QList<ColorStop> m_colorArray;
    ColorStop m_dict;
    QString key1a, key1b, key1c, key1d, key1e;
    bool m_built = false;
};

} // namespace views
