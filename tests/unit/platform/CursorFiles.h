#pragma once

#include <QList>
#include <QPoint>
#include <QString>

// Xcursor files made by the tests, so a cursor's picture and hot spot are known.
namespace testsupport {

struct CursorFrame
{
    int size; // nominal size, and width and height of the square picture
    QPoint hotSpot;
    quint32 argb; // every pixel, premultiplied ARGB as Xcursor stores it
};

bool writeCursorFile(const QString &path, const QList<CursorFrame> &frames);

} // namespace testsupport
