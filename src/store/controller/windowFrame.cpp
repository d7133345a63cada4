#include "AppDelegate.h"

#include <QMainWindow>

#include "shell/FrameRows.h"

// The main window's client area in screen points with the origin at the bottom left, the same
// geometry populateDB0 restores, each value as single-precision decimal text.
void AppDelegate::saveWindowFrame()
{
    for (const shell::FrameRow &row : shell::frameRows(shell::modelFrame(window), 0))
        saveData0(row.value, row.field);
}
