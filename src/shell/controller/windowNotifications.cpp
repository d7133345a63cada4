// The handlers of the window notifications the start-up registers: frame saving, the layout
// after a resize, and what closes with the main window.
#include "AppDelegate.h"

#include <QMainWindow>

#include "shell/FrameRows.h"
#include "shell/MiddleViewLayout.h"
#include "views/BackgroundView10.h"

namespace {

using shell::modelFrame;

void saveFrame(AppDelegate &d, const QWidget *window, int windowNumber)
{
    for (const shell::FrameRow &row : shell::frameRows(modelFrame(window), windowNumber))
        d.saveData0(row.value, row.field);
}

// What a closing window leaves behind: closed, and its last frame.
struct ClosedFrame
{
    bool &isOpen;
    double &left, &top, &width, &height;
};

void rememberClosedFrame(const QWidget *window, const ClosedFrame &fields)
{
    const QRectF frame = modelFrame(window);
    fields.isOpen = false;
    fields.top = frame.y();
    fields.left = frame.x();
    fields.width = frame.width();
    fields.height = frame.height();
}

} // namespace

// ----- main window -----

void AppDelegate::windowDidMove(QObject *)
{
    saveWindowFrame();
}

void AppDelegate::windowWillResize(QObject *) { }

void AppDelegate::windowDidEndLiveResize(QObject *)
{
    saveWindowFrame();
}

void AppDelegate::windowDidReize(QObject *)
{
    requestPaintedPreview();
    backgroundview10->refresh();
    setMiddleViewPostion();
}

void AppDelegate::windowWillClose(QObject *)
{
    isWindowOpen = false;
    if (introductionWindowOpen)
        introductionWindow->close();
    if (isDelayOpen)
        delayWindow4->close();
}

void AppDelegate::windowDidEnterFullscreen(QObject *)
{
    requestPaintedPreview();
    backgroundview10->refresh();
}

void AppDelegate::windowWillExitFullscreen(QObject *) { }

void AppDelegate::windowDidExitFullscreen(QObject *)
{
    requestPaintedPreview();
    backgroundview10->refresh();
}

void AppDelegate::setMiddleViewPostion()
{
    const double x = shell::middleViewX(parentView1->width(), leftView1->width(),
                                        rightView1->width(), middleView1->width());
    // Widgets sit on whole points: a half point goes to the nearer one (up on a tie).
    middleView1->move(qRound(x), middleView1->y());
}

// ----- the two windows no feature opens -----

void AppDelegate::gradationSaveFrame()
{
    saveFrame(*this, gradationWindow, 1);
}

void AppDelegate::searchSaveFrame()
{
    saveFrame(*this, searchWindow, 2);
}

void AppDelegate::gradationDidMove(QObject *)
{
    gradationSaveFrame();
}

void AppDelegate::gradationDidEndLiveResize(QObject *)
{
    gradationSaveFrame();
}

void AppDelegate::gradationWillClose(QObject *)
{
    rememberClosedFrame(gradationWindow, {isGradationOpen, gLeft, gTop, gWidth, gHeight});
}

void AppDelegate::searchDidMove(QObject *)
{
    searchSaveFrame();
}

void AppDelegate::searchDidEndLiveResize(QObject *)
{
    searchSaveFrame();
}

void AppDelegate::searchWillClose(QObject *)
{
    rememberClosedFrame(searchWindow, {isSearchOpen, sLeft, sTop, sWidth, sHeight});
}
