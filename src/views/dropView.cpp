/*
 * Shows a bundled picture and answers drags by whether they carry a local file. Entering and
 * moving go through answerDrag, which offers a copy whatever the drop status is; the status is
 * looked at in dropEvent alone. A drop passes three tests in order, file names,
 * prepareForDragOperation and performDragOperation, and is ignored at the first that fails.
 */
#include "views/dropView.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>

#include "shell/Bundle.h"
#include "toolkit/FileHelpers.h"
#include "toolkit/ImageReader.h"
#include "toolkit/PictureOps.h"

dropView::dropView(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

void dropView::awakeFromNib()
{
    // Without the bundled image the picture is empty and paintEvent draws nothing.
    const QImage image = shell::bundleImage(QStringLiteral("dropboxImage"));
    myImage = image.isNull() ? Picture() : Picture::fromImage(image);
    update();
}

void dropView::paintEvent(QPaintEvent *)
{
    if (myImage.isNull())
        return;
    // Stretched over the whole view without keeping its proportions, replacing the view's
    // pixels, transparency included.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), myImage.image, QRectF(myImage.image.rect()));
}

bool dropView::carriesFileNames(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    // One local file among the addresses is enough; a drag of web addresses alone is refused.
    return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) {
        return url.isLocalFile() && !url.toLocalFile().isEmpty();
    });
}

namespace {

// Offers the action for a drag of file names; a drag without any is not for this view.
void answerDrag(QDragMoveEvent *event, Qt::DropAction action)
{
    if (!dropView::carriesFileNames(event->mimeData())) {
        event->ignore();
        return;
    }
    // The action is set before accept() so that it replaces the one the source proposed, such as a
    // move.
    event->setDropAction(action);
    event->accept();
}

} // namespace

void dropView::dragEnterEvent(QDragEnterEvent *event)
{
    answerDrag(event, draggingEntered());
}

void dropView::dragMoveEvent(QDragMoveEvent *event)
{
    answerDrag(event, draggingUpdated());
}

void dropView::dropEvent(QDropEvent *event)
{
    if (!carriesFileNames(event->mimeData()) || !prepareForDragOperation()
        || !performDragOperation()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

QString dropView::convertPath(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
}

bool dropView::isPathDirectory(const QString &path, bool packages)
{
    return toolkit::isPathDirectory(path, packages);
}

QSizeF dropView::getImageSize(const QString &path)
{
    return toolkit::imageFileSize(path);
}

Picture dropView::createColorImage(QSizeF size, const QColor &color)
{
    return toolkit::solidCanvas(size, color);
}
