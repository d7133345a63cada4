#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "toolkit/Picture.h"

class QMimeData;

// The drop area: shows the drop picture stretched over the view and accepts dragged files
// without acting on them; it reads nothing from a drag.
class dropView : public QWidget
{
    Q_OBJECT

public:
    explicit dropView(QWidget *parent = nullptr);

    // Loads the drop picture once the interface file has made the view.
    void awakeFromNib();
    const Picture &picture() const { return myImage; }

    // The drop status: a drop is accepted only while it is on (from creation onward).
    void changeDropstatus(bool flag) { canDrop = flag; }
    bool dropStatus() const { return canDrop; }

    // The answers of a drag over the view.
    Qt::DropAction draggingEntered() const { return Qt::CopyAction; }
    Qt::DropAction draggingUpdated() const { return Qt::CopyAction; }
    bool prepareForDragOperation() const { return canDrop; }
    bool performDragOperation() const { return true; }
    bool wantsPeriodicDraggingUpdates() const { return false; }
    // Whether a drag carries file names, the only kind the view takes.
    static bool carriesFileNames(const QMimeData *data);

    // General helpers that nothing in the application calls.
    static QString convertPath(const QUrl &url);
    // Whether a folder exists at the path; with packages false, an application folder (an
    // AppDir: a folder holding an executable AppRun, which the desktop shows as one program)
    // does not count.
    static bool isPathDirectory(const QString &path, bool packages);
    static QSizeF getImageSize(const QString &path);
    static Picture createColorImage(QSizeF size, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Picture myImage;
    bool canDrop = true;
};
