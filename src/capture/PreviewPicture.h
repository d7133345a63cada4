#pragma once

#include "toolkit/Picture.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The preview pane's picture: the composed capture fitted on black, and the clip mask laid over
// the capture. Geometry in points, origin at the bottom left.
namespace capture {

// How the picture is fitted into the pane: the scale and where the scaled picture goes.
struct PreviewFit
{
    double scale = 1;
    QSizeF fitted; // the picture's size times the scale
    QPointF origin; // bottom-left corner of the fitted picture on the pane
};

// The smaller of the two ratios wins (width when they are equal): bars left and right when
// the pane is relatively wider, above and below otherwise. Nothing for a pane or picture
// without extent.
std::optional<PreviewFit> previewFit(QSizeF pane, QSizeF picture);

// The picture fitted on a black canvas of the pane's size, then made to the pane's width along
// its longer side. Only a black canvas when there is no picture; null for a pane without
// extent.
Picture fittedPreview(const Picture &picture, QSizeF pane);

// The clip mask: a screen-sized canvas in the clip colour with the clip rectangle cleared,
// doubled on a high-resolution screen to match the capture's pixels.
Picture clipMask(QSizeF screen, const QColor &color, const QRectF &clipRect, bool retina);

// The capture with the mask over it, the two bottom-left corners together (drawn into the
// capture handed in).
Picture maskedCapture(Picture capture, const Picture &mask);

} // namespace capture
