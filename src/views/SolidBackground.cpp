/*
 * Repaints just the exposed rectangle in Source mode, so the colour's alpha is written as it is
 * and not blended.
 */
#include "views/SolidBackground.h"

#include <QPaintEvent>
#include <QPainter>

namespace views {

SolidBackground::SolidBackground(const Color &color, QWidget *parent)
    : QWidget(parent), m_color(color)
{
}

void SolidBackground::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(event->rect(), m_color.toQColor());
}

} // namespace views
