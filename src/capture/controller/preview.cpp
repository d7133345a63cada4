// The live preview: a fresh composed capture, masked outside the clip region when clipping is
// usable, fitted on black into the preview pane.
#include "AppDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QTimer>

#include "capture/DecorationControls.h"
#include "capture/IdleMemoryRelease.h"
#include "capture/PreviewPicture.h"
#include "shell/PaintedWindow.h"
#include "toolkit/PictureOps.h"
#include "views/ColorWell.h"
#include "views/displayView.h"

namespace {

QSizeF paneSize(const displayView *pane)
{
    return QSizeF(pane->size());
}

} // namespace

// Rebuilds the preview at once from the controls as they stand. The decoration is read a single
// time and handed on, so the capture and its cursor glow use the same values.
void AppDelegate::setPreview()
{
    const capture::Decoration decoration = capture::readDecoration(*this);
    // The validation stands first so that its field checks run even with clipping off. A false
    // result selects the whole-desktop preview and does not cancel the rebuild; an unusable glow
    // has that effect too.
    if (validatePreview() && clipButton1->isChecked())
        setDesktopPictureClipped(decoration);
    else
        setDesktopPicture(decoration);
}

void AppDelegate::requestPreview()
{
    if (!previewRequestTimer) {
        previewRequestTimer = new QTimer(this);
        previewRequestTimer->setSingleShot(true);
        // An interval of zero fires once control is back in the event loop, so several control
        // changes made in one handler end in a single rebuild.
        previewRequestTimer->setInterval(0);
        connect(previewRequestTimer, &QTimer::timeout, this, [this] { setPreview(); });
    }
    // Pending already: the rebuild to come reads the controls as they are then.
    if (!previewRequestTimer->isActive())
        previewRequestTimer->start();
}

// Puts the rebuild off until the window has been painted. Requests arriving before then are
// dropped, since the pending one will read the controls itself.
void AppDelegate::requestPaintedPreview()
{
    if (isPaintedPreviewPending)
        return;
    isPaintedPreviewPending = true;
    shell::afterWindowPainted(window, [this] {
        // Cleared before the rebuild, so that a request raised while it runs is accepted again.
        isPaintedPreviewPending = false;
        setPreview();
    });
}

bool AppDelegate::validatePreview()
{
    bool regionUsable = true;
    if (clipButton1->checkState() != Qt::Unchecked) {
        // All four run, even after one fails.
        const bool a = validatePoint1a();
        const bool b = validatePoint1b();
        const bool c = validateSize1a();
        const bool d = validateSize1b();
        // Index 0 and the -1 of an empty selection both count as no corner chosen, which makes the
        // region unusable whatever the four fields hold.
        regionUsable = startPButton1->currentIndex() >= 1 && a && b && c && d;
    }
    // The glow matters only when both the cursor and its glow are switched on; otherwise the fill
    // and glow checks are skipped. Here the second check does run only if the first passes, unlike
    // the four above.
    const bool glowUsable = mouseButton1->checkState() == Qt::Unchecked
        || glowButton1->checkState() == Qt::Unchecked || (validateFill() && validateGlow());
    return regionUsable && glowUsable;
}

void AppDelegate::setDesktopPicture(bool mouseSwitch, bool glowSwitch, double glowSize,
                                    double outlineWidth, const QColor &glowFill,
                                    const QColor &outline, const QColor &shadowColor,
                                    double shadowSize)
{
    setDesktopPicture(capture::decorationOf(*this, mouseSwitch, glowSwitch, glowSize, outlineWidth,
                                            glowFill, outline, shadowColor, shadowSize));
}

void AppDelegate::setDesktopPicture(const capture::Decoration &decoration)
{
    const QSizeF pane = paneSize(displayview);
    const Picture shot = takeScreenshot(decoration);
    const Picture preview = capture::fittedPreview(shot, pane);
    displayview->setImage(preview);
    restartIdleMemoryRelease({shot.image.size(), preview.image.size()});
}

void AppDelegate::setDesktopPictureClipped(bool mouseSwitch, bool glowSwitch, double glowSize,
                                           double outlineWidth, const QColor &glowFill,
                                           const QColor &outline, const QColor &shadowColor,
                                           double shadowSize)
{
    setDesktopPictureClipped(capture::decorationOf(*this, mouseSwitch, glowSwitch, glowSize,
                                                   outlineWidth, glowFill, outline, shadowColor,
                                                   shadowSize));
}

void AppDelegate::setDesktopPictureClipped(const capture::Decoration &decoration)
{
    const QSizeF pane = paneSize(displayview);
    const QSizeF screen = getScreensize(true);
    const std::optional<QRectF> clip = clipRectangle();
    // Without a usable rectangle the mask stays an empty picture, and its size goes into the frame
    // list below as an empty one.
    const Picture mask
        = clip ? capture::clipMask(screen, colorButton1c->qColor(), *clip, isRetina()) : Picture();
    Picture shot = takeScreenshot(decoration);
    // Taken before the capture is moved into the masking call, after which its image can no longer
    // be relied on for a size.
    const QSize captured = shot.image.size();
    const Picture preview
        = capture::fittedPreview(capture::maskedCapture(std::move(shot), mask), pane);
    displayview->setImage(preview);
    restartIdleMemoryRelease({captured, mask.image.size(), preview.image.size()});
}

void AppDelegate::restartIdleMemoryRelease(const QList<QSize> &previewFrames)
{
    if (!idleMemoryRelease) {
        idleMemoryRelease = new capture::IdleMemoryRelease(capture::kIdleMemoryReleaseDelay,
                                                           capture::releaseLargeShotMemory, this);
    }
    // An empty list, as the saving code passes, leaves the frames noted by the last preview in
    // place and just restarts the delay.
    if (!previewFrames.isEmpty())
        idleMemoryRelease->keepFrames(previewFrames);
    idleMemoryRelease->restart();
}

Picture AppDelegate::overImage2b(const Picture &base, const Picture &overlay, QPointF point)
{
    return toolkit::overlayPicture(base, overlay, point);
}
