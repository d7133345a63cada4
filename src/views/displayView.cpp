/*
 * Keeps one picture and copies it, alpha included, to a centred rectangle on each repaint.
 */
#include "views/displayView.h"

#include <QPainter>

displayView::displayView(QWidget *parent) : QWidget(parent) { }

void displayView::setImage(const Picture &picture)
{
    shown = picture;
    update();
}

QPointF displayView::pictureOrigin() const
{
    // Negative when the picture is larger than the pane: 400 wide with a picture of 600 gives
    // -100, so both sides lose 100.
    return {(width() - shown.size.width()) / 2, (height() - shown.size.height()) / 2};
}

void displayView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (shown.isNull())
        return;
    // Centred, so the bottom-left origin and Qt's top-left one give the same offsets.
    const QPointF origin = pictureOrigin();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(origin, shown.size), shown.image);
}
