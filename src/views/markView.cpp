/*
 * Draws two crossing lines with a pen 2 wide, in a colour that setMarkerColor picks by number.
 */
#include "views/markView.h"

#include <QPainter>

namespace {
constexpr double lineWidth = 2;
} // namespace

markView::markView(QWidget *parent) : QWidget(parent) { }

void markView::setMarkerColor(qint64 colorNumber)
{
    switch (colorNumber) {
    case 0:
        color = {0.8, 0, 0, 1};
        break;
    case 1:
        color = {0, 0, 1, 1};
        break;
    case 2:
        color = {1, 1, 0, 1};
        break;
    case 3:
        color = {1, 0.5, 0, 1};
        break;
    case 4:
        color = {0, 0, 0, 1};
        break;
    default:
        break;
    }
    update();
}

void markView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    QPen pen(color.toQColor(), lineWidth);
    // Flat caps end each line exactly at its end points.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const double w = width();
    const double h = height();
    // In a view of 100 by 60 the lines lie at y = 30 and x = 50, with 1 on either side.
    painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
}
