/*
 * Shows a colour on a button and lets a click replace it. The click opens the dialog, and an
 * accepted pick goes through chooseColor(), which stores it and then signals. Code that calls
 * setColor() gets the same storing and repainting without the signal. The opacity setting is
 * shared by all wells and read each time a dialog opens.
 */
#include "views/ColorWell.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>

namespace {
bool s_showsAlpha = false;
}

ColorWell::ColorWell(QWidget *parent) : QPushButton(parent)
{
    setMinimumSize(44, 24);
    connect(this, &QPushButton::clicked, this, &ColorWell::openDialog);
}

void ColorWell::setColor(const Color &color)
{
    m_color = color;
    update();
}

void ColorWell::setShowsAlpha(bool shows)
{
    s_showsAlpha = shows;
}

bool ColorWell::showsAlpha()
{
    return s_showsAlpha;
}

void ColorWell::chooseColor(const QColor &color)
{
    // Stored before the signal, so a receiver that calls color() gets the new value.
    setColor(Color::fromQColor(color));
    emit colorChosen();
}

void ColorWell::openDialog()
{
    QColorDialog::ColorDialogOptions options;
    if (s_showsAlpha)
        options |= QColorDialog::ShowAlphaChannel;
    const QColor chosen = QColorDialog::getColor(qColor(), window(), QString(), options);
    // A cancelled dialog returns an invalid colour; the well then keeps its colour and stays
    // silent.
    if (chosen.isValid())
        chooseColor(chosen);
}

void ColorWell::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    const QRect swatch = rect().adjusted(6, 6, -6, -6);
    // A checkerboard under the colour makes its opacity visible.
    const int cell = 4;
    // The parity of column plus row picks the shade, and cells are clipped so none spills past the
    // swatch.
    for (int y = swatch.top(); y <= swatch.bottom(); y += cell)
        for (int x = swatch.left(); x <= swatch.right(); x += cell)
            painter.fillRect(QRect(x, y, cell, cell).intersected(swatch),
                             ((x - swatch.left()) / cell + (y - swatch.top()) / cell) % 2
                                 ? Qt::lightGray
                                 : Qt::white);
    painter.fillRect(swatch, qColor());
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one pixel beyond its rectangle at the right and bottom, hence
    // the smaller rectangle.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
