#include "capture/PreviewPicture.h"

#include "toolkit/PictureDrawing.h"
#include "toolkit/PictureOps.h"
#include "toolkit/Resize.h"

#include <cmath>

namespace capture {

namespace {

bool hasExtent(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0
        && size.height() > 0;
}

} // namespace

std::optional<PreviewFit> previewFit(QSizeF pane, QSizeF picture)
{
    if (!hasExtent(pane) || !hasExtent(picture))
        return std::nullopt;
    const double rW = pane.width() / picture.width();
    const double rH = pane.height() / picture.height();
    PreviewFit fit;
    fit.scale = rW > rH ? rH : rW;
    fit.fitted = QSizeF(picture.width() * fit.scale, picture.height() * fit.scale);
    fit.origin = rW > rH ? QPointF((pane.width() - fit.fitted.width()) / 2, 0)
                         : QPointF(0, (pane.height() - fit.fitted.height()) / 2);
    return fit;
}

Picture fittedPreview(const Picture &picture, QSizeF pane)
{
    Picture canvas = toolkit::solidCanvas(pane, QColor(Qt::black));
    if (canvas.isNull())
        return {};
    const std::optional<PreviewFit> fit
        = picture.isNull() ? std::nullopt : previewFit(pane, picture.size);
    if (fit) {
        // One scaling step from the capture to the fitted size, drawn straight onto the
        // opaque canvas (an overlay on a copy of it would give the same pixels).
        const Picture fitted = toolkit::rescale(picture, fit->scale, 1);
        toolkit::drawPictureAt(canvas, fitted, fit->origin);
    }
    // A pane at least as wide as high already has the size the longer-side fit gives, and a
    // redraw at the same size copies the pixels unchanged.
    if (toolkit::sizeForLongerSide(canvas.size, pane.width()) == canvas.size)
        return canvas;
    const Picture result = toolkit::resizeToLongerSide(canvas, pane.width());
    return result.isNull() ? canvas : result;
}

Picture clipMask(QSizeF screen, const QColor &color, const QRectF &clipRect, bool retina)
{
    Picture mask = toolkit::solidCanvas(screen, color);
    if (mask.isNull())
        return {};
    toolkit::clearRect(mask, clipRect);
    return retina ? toolkit::rescale(mask, 2.0, 1) : mask;
}

Picture maskedCapture(Picture capture, const Picture &mask)
{
    if (mask.isNull() || capture.isNull())
        return capture;
    // Drawn into the capture itself: a capture handed over is not copied.
    toolkit::drawPictureAt(capture, mask, QPointF(0, 0));
    return capture;
}

} // namespace capture
