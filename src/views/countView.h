#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QWidget>

// The countdown badge: the seconds left in white on a black disc that fills the view; outside
// the disc the badge is transparent. A click cancels the countdown.
class countView : public QWidget
{
    Q_OBJECT

public:
    explicit countView(QWidget *parent = nullptr);

    // Makes the badge picture for the number at the view's size and redraws.
    void setNumber(qint64 number);
    // The text on a canvas of the size filled with the background, 222 pixels high Helvetica,
    // centred by its measured size.
    static QImage stringImage2(const QString &text, const QColor &background,
                               const QColor &textColor, QSizeF size);
    // The picture cut to the rounded rectangle of the size with the radii (an ellipse with
    // half the sides); outside it transparent.
    static QImage roundCorners2(const QImage &picture, QSizeF size, double xRadius, double yRadius);

    // The badge picture; null before the first number.
    const QImage &myImage() const { return badge; }
    qint64 number() const { return shownNumber; }

signals:
    // A click on the badge: the controller cancels the countdown.
    void mouseDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage badge;
    qint64 shownNumber = 0;
};
