// Members that are declared but not written yet, so that the application links while each
// subsystem is built. Each owner replaces its stubs by the real definitions (and deletes them
// here in the same step).
#include "AppDelegate.h"

#include <QMainWindow>

#include "shell/Bundle.h"

// ----- toolkit (utility toolkit) -----

// ----- store (settings store) -----

// ----- capture (capture and composition) -----

void AppDelegate::makeCursorPopup() { }
void AppDelegate::makeGlowPopup() { }
void AppDelegate::makeStartPopup() { }
void AppDelegate::setPreview() { }
void AppDelegate::takeScreenshot() { }
Picture AppDelegate::takeScreenshot(bool, bool, double, double, const QColor &, const QColor &,
                                    const QColor &, double)
{
    return {};
}
bool AppDelegate::canClip()
{
    return false;
}
void AppDelegate::validateClip() { }
void AppDelegate::validateTakeScreenshot() { }
void AppDelegate::controlTextDidChange(QObject *) { }
void AppDelegate::mouse1Clicked(QObject *) { }
void AppDelegate::override1Clicked(QObject *) { }
void AppDelegate::glow1Clicked(QObject *) { }
void AppDelegate::mousePopSelected(QObject *) { }
void AppDelegate::glowPopSelected(QObject *) { }
void AppDelegate::size1aChanged(QObject *) { }
void AppDelegate::size1bChanged(QObject *) { }
void AppDelegate::size1cChanged(QObject *) { }
void AppDelegate::color1aSelected(QObject *) { }
void AppDelegate::color1bSelected(QObject *) { }
void AppDelegate::color1dSelected(QObject *) { }
void AppDelegate::startPopup1Selected(QObject *) { }
void AppDelegate::color1cSelected(QObject *) { }
void AppDelegate::clipButton1Clicked(QObject *) { }
void AppDelegate::export3Selected(QObject *) { }
void AppDelegate::compress3Changed(QObject *) { }
void AppDelegate::cancel3Clicked(QObject *) { }
void AppDelegate::next3Clicked(QObject *) { }

// ----- shell (application shell) -----

void AppDelegate::makeNSMenu() { }
void AppDelegate::makeNSControls() { }
void AppDelegate::addToolTips() { }
void AppDelegate::makeToolBar() { }
void AppDelegate::setMiddleViewPostion() { }
Picture AppDelegate::stringImage7(const QString &, const QColor &)
{
    return {};
}
Picture AppDelegate::roundCorners7(const Picture &, QSizeF)
{
    return {};
}
void AppDelegate::windowDidMove(QObject *) { }
void AppDelegate::windowWillResize(QObject *) { }
void AppDelegate::windowDidEndLiveResize(QObject *) { }
void AppDelegate::windowDidReize(QObject *) { }
void AppDelegate::windowWillClose(QObject *) { }
void AppDelegate::windowDidEnterFullscreen(QObject *) { }
void AppDelegate::windowWillExitFullscreen(QObject *) { }
void AppDelegate::windowDidExitFullscreen(QObject *) { }
void AppDelegate::gradationDidMove(QObject *) { }
void AppDelegate::gradationDidEndLiveResize(QObject *) { }
void AppDelegate::gradationWillClose(QObject *) { }
void AppDelegate::searchDidMove(QObject *) { }
void AppDelegate::searchDidEndLiveResize(QObject *) { }
void AppDelegate::searchWillClose(QObject *) { }
void AppDelegate::introductionWillClose(QObject *) { }
void AppDelegate::toolPreferencesClicked(QObject *) { }
void AppDelegate::toolSaveShotClicked(QObject *) { }
void AppDelegate::toolReloadClicked(QObject *) { }
void AppDelegate::preferencesApp(QObject *) { }
void AppDelegate::quicktourApp(QObject *) { }
void AppDelegate::savesettingsApp(QObject *) { }
void AppDelegate::loadsettingsApp(QObject *) { }
void AppDelegate::defaultsettingsApp(QObject *) { }
void AppDelegate::openDocument(QObject *) { }
void AppDelegate::exportFile(QObject *) { }
void AppDelegate::printDocument(QObject *) { }
void AppDelegate::addPreset(QObject *) { }
void AppDelegate::deletePreset(QObject *) { }
void AppDelegate::renamePreset(QObject *) { }
void AppDelegate::showMarker(QObject *) { }
void AppDelegate::hideMarker(QObject *) { }
void AppDelegate::color0Marker(QObject *) { }
void AppDelegate::color1Marker(QObject *) { }
void AppDelegate::color2Marker(QObject *) { }
void AppDelegate::color3Marker(QObject *) { }
void AppDelegate::color4Marker(QObject *) { }
void AppDelegate::positionScreenshot(QObject *) { }
void AppDelegate::reload0Screenshot(QObject *) { }
void AppDelegate::reload1Screenshot(QObject *) { }
void AppDelegate::reload20Screenshot(QObject *) { }
void AppDelegate::takeScreenshot(QObject *) { }
void AppDelegate::focusWindow(QObject *) { }
void AppDelegate::showWindow(QObject *) { }
void AppDelegate::supportHelp(QObject *) { }
void AppDelegate::userguideHelp(QObject *) { }
void AppDelegate::back7Clicked(QObject *) { }
void AppDelegate::forward7Clicked(QObject *) { }
void AppDelegate::dontshowClicked(QObject *) { }
