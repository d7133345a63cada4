// The three settings databases as the controller uses them: created at start-up, read into the
// position-indexed lists (which also fill the preferences sheet and place the main window), and
// updated row by row, the main window's frame among them.
#include "AppDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "platform/Screens.h"
#include "shell/FrameRows.h"
#include "shell/Localized.h"
#include "shell/WindowObserver.h"
#include "store/PreferenceSlots.h"
#include "store/SettingsDatabase.h"
#include "store/StoreDialogs.h"
#include "store/StoredNumbers.h"
#include "store/WindowPlacement.h"
#include "store/controller/StoreControls.h"
#include "views/BackgroundView10.h"

namespace {

const QStringList &exportFormatTitles()
{
    static const QStringList titles {
        QStringLiteral("BMP (.bmp)"),  QStringLiteral("GIF (.gif)"),
        QStringLiteral("JPEG (.jpg)"), QStringLiteral("JPEG 2000 (.jp2)"),
        QStringLiteral("PNG (.png)"),  QStringLiteral("TIFF (.tif)")};
    return titles;
}

// Rows kept for a file that another program holds are shown as they will be stored.
void appendTable(QStringList &list, const QString &path, const store::TableSpec &spec,
                 const store::PendingRows &pending)
{
    const auto values = store::readValues(path, spec);
    list << pending.overlaid(path, spec, values.value_or(QStringList()));
}

// A list that could not be read is short: it grows with "0", the value every row starts with.
// A negative position changes nothing.
void setGrowing(QStringList &list, qint64 position, const QString &value)
{
    if (position < 0)
        return;
    while (list.size() <= position)
        list << QStringLiteral("0");
    list[position] = value;
}

// The smallest frame the main window's layout allows, as the shown window will have it: styled,
// and laid out for that style.
QSizeF minimumFrameSize(QWidget *window)
{
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    return window->minimumSizeHint().expandedTo(window->minimumSize());
}

QList<QRectF> visibleFrames()
{
    QList<QRectF> frames;
    for (const platform::ScreenInfo &screen : platform::screens())
        frames << screen.visibleFrame;
    return frames;
}

} // namespace

void AppDelegate::openCreateDB0()
{
    store::openCreate(filePath0(), store::windowsTable());
}

void AppDelegate::openCreateDB1()
{
    store::openCreate(filePath1(), store::preferencesTable());
}

void AppDelegate::openCreateDB2()
{
    store::openCreate(filePath2(), store::generalTable());
}

void AppDelegate::populateDB0()
{
    const auto values = store::readValues(filePath0(), store::windowsTable());
    if (values)
        windowArray << *values;

    store::PlacementInput input;
    // A table that could not be read (held by another program, or no file) places the window as
    // a first start does; that frame is the session's, never stored over the rows it could not
    // read.
    input.windowValues = values.value_or(QStringList());
    input.alwaysCentre = generalCheckbox01p->isChecked();
    input.minimumSize = minimumFrameSize(window);
    input.currentSize = window->geometry().size();
    input.visibleSize = getScreensize(false);
    input.visibleFrames = visibleFrames();
    // Qt knows no decoration before the window is shown: room is left for one.
    input.frameMargins = store::expectedFrameMargins;
    input.menuBarHeight = window->menuBar()->sizeHint().height();
    const auto placed = store::placeMainWindow(input);
    if (!placed)
        return;
    storesShownFrame = !input.alwaysCentre && values;
    // The client area is stored and restored alike, so window decorations never add up.
    window->setGeometry(platform::toQtGlobal(placed->frame).toRect());
    if (placed->storeFrame && values)
        saveWindowFrame();
}

// The main window's client area in screen points with the origin at the bottom left, the same
// geometry populateDB0 restores, each value as single-precision decimal text.
void AppDelegate::saveWindowFrame()
{
    for (const shell::FrameRow &row : shell::frameRows(shell::modelFrame(window), 0))
        saveData0(row.value, row.field);
}

void AppDelegate::fitShownWindow()
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    store::PlacementInput input;
    input.minimumSize = minimumFrameSize(window);
    input.visibleFrames = visibleFrames();
    input.frameMargins = QMarginsF(inner.left() - outer.left(), inner.top() - outer.top(),
                                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    input.menuBarHeight = window->menuBar()->height();
    const auto fitted = store::fitShownFrame(shell::modelFrame(window), input);
    if (!fitted)
        return;
    const QRect placed = platform::toQtGlobal(*fitted).toRect();
    // The program's own placement, like the one before the window was shown: the frame savers
    // must not see it.
    shell::WindowObserver::of(window)->place(placed);
    // Resized: handled as the user's resize is, the preview coming after the window's paint.
    if (placed.size() != inner.size())
        windowDidReize(nullptr);
    if (storesShownFrame)
        saveWindowFrame();
}

void AppDelegate::populateDB1()
{
    appendTable(preferenceArray, filePath1(), store::preferencesTable(), pendingRows);
    using store::PreferenceSlot;
    const QString other = localized(QStringLiteral("controlPreferencesOpenOther"));
    const auto exists = [this](const QString &path) { return fileExists(path); };
    // The list holds the folders shown in place of the stored ones (the database keeps those
    // until the next Save).
    const auto showFolder = [&](PreferenceSlot slot, QLineEdit *field, QComboBox *popup) {
        const QString folder = store::slotFolder(preferenceArray, slot, exists);
        field->setText(folder);
        store::setFolderPopup(popup, folder, other);
        return folder;
    };
    editData1(qint64(PreferenceSlot::OpenFolder),
              showFolder(PreferenceSlot::OpenFolder, openField1p, systempopup1p));
    editData1(qint64(PreferenceSlot::ExportFolder),
              showFolder(PreferenceSlot::ExportFolder, destField2p, systempopup2p));

    exportPopup1p->clear();
    exportPopup1p->addItem(localized(QStringLiteral("controlPreferencesExportingSelection")));
    exportPopup1p->addItems(exportFormatTitles());
    store::selectClamped(exportPopup1p,
                         store::slotNumber(preferenceArray, PreferenceSlot::ExportFormat));

    compressSlider2p->setValue(store::slotNumber(preferenceArray, PreferenceSlot::ExportQuality));
    // The label follows the slider, which keeps the value inside its range.
    compressLabel2p->setText(QString::number(compressSlider2p->value()) + QLatin1Char('%'));

    // The list keeps the stored cursors folder, which opening the sheet looks at.
    showFolder(PreferenceSlot::CursorsFolder, cursorField3p, systempopup3p);
}

void AppDelegate::populateDB2()
{
    appendTable(checkboxArray, filePath2(), store::generalTable(), pendingRows);
    const QList<QCheckBox *> boxes = store::generalCheckboxes(*this);
    for (qsizetype n = 0; n < boxes.size(); ++n)
        boxes.at(n)->setChecked(store::isSwitchOn(checkboxArray, int(n) + 1));
}

void AppDelegate::setMain()
{
    appendTable(preferenceArray, filePath1(), store::preferencesTable(), pendingRows);
}

void AppDelegate::saveData0(const QString &value, const QString &field)
{
    storeRow(filePath0(), store::windowsTable(), value, field);
}

void AppDelegate::saveData1(const QString &value, const QString &field)
{
    storeRow(filePath1(), store::preferencesTable(), value, field);
}

void AppDelegate::saveData2(const QString &value, const QString &field)
{
    storeRow(filePath2(), store::generalTable(), value, field);
}

void AppDelegate::storeRow(const QString &path, const store::TableSpec &spec, const QString &value,
                           const QString &field)
{
    if (pendingRows.store(path, spec, value, field) != store::UpdateResult::Busy)
        return;
    if (!pendingRowsRetry) {
        constexpr int retryMs = 1000;
        pendingRowsRetry = new QTimer(this);
        pendingRowsRetry->setObjectName(QStringLiteral("pendingRowsRetry"));
        pendingRowsRetry->setInterval(retryMs);
        connect(pendingRowsRetry, &QTimer::timeout, this, [this] {
            if (pendingRows.retry())
                pendingRowsRetry->stop();
        });
    }
    pendingRowsRetry->start();
}

void AppDelegate::editData1(qint64 position, const QString &value)
{
    setGrowing(preferenceArray, position, value);
}

void AppDelegate::editData2(qint64 position, const QString &value)
{
    setGrowing(checkboxArray, position, value);
}
