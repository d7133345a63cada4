// The cursor, glow and corner pop-ups and the tables behind the first two.
#include "AppDelegate.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>

#include "capture/CursorCatalogue.h"
#include "capture/GlowShape.h"
#include "platform/CursorTheme.h"
#include "shell/Localized.h"
#include "store/FolderRecord.h"
#include "store/PreferenceSlots.h"

namespace {

// Replaces the pop-up's items by one a record: its "name", and its "image" as the icon at the
// picture's own size. Programmatic: no action runs, and the first item ends up selected.
void rebuildPopup(QComboBox *popup, const QList<QVariantMap> &records)
{
    popup->clear();
    QSize iconSize = popup->iconSize();
    for (const QVariantMap &record : records) {
        const QVariant image = record.value(QStringLiteral("image"));
        const QString name = record.value(QStringLiteral("name")).toString();
        if (image.canConvert<Picture>() && !image.value<Picture>().isNull()) {
            const Picture picture = image.value<Picture>();
            iconSize = iconSize.expandedTo(picture.size.toSize());
            popup->addItem(QIcon(QPixmap::fromImage(picture.image)), name);
        } else {
            popup->addItem(name);
        }
    }
    popup->setIconSize(iconSize);
}

} // namespace

void AppDelegate::makeCursorPopup()
{
    const QString folder = store::slotText(preferenceArray, store::PreferenceSlot::CursorsFolder);
    cursorArray << capture::builtInCursorRecords(platform::standardCursors());

    const QString systemFolder = platform::systemCursorsFolder();
    if (!systemFolder.isEmpty() && folder == systemFolder) {
        const std::optional<store::FolderRecord> record = store::readFolderRecord(filePath3());
        if (record && !record->path.isEmpty() && fileExists(record->path)) {
            // Resolving the bookmark stands for regaining access; there is no sandbox here.
            convertBookmarktoURL(record->bookmark);
            cursorArray << capture::folderCursorRecords(platform::folderCursors(folder));
        }
    }
    rebuildPopup(cursorPButton1, cursorArray);
}

void AppDelegate::makeGlowPopup()
{
    const Picture black = createColorImage(QSizeF(16, 16), QColor(Qt::black));
    const QStringList keys = capture::glowTitleKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const Picture silhouette
            = makeShape(shapeIndexOfGlow(i).value_or(-1), QSizeF(16, 16), black);
        glowArray << QVariantMap {{QStringLiteral("name"), localized(keys[i])},
                                  {QStringLiteral("image"), QVariant::fromValue(silhouette)}};
    }
    rebuildPopup(glowPButton1, glowArray);
}

void AppDelegate::makeStartPopup()
{
    for (const QString &key : capture::cornerTitleKeys())
        startPButton1->addItem(localized(key));
    // A pop-up reckons its minimum size before it has items, and the layout may narrow it down
    // to that: keep it as wide as its longest corner name.
    startPButton1->setMinimumWidth(startPButton1->sizeHint().width());
}
