// The main window's toolbar: preferences, save shot and reload. The settings check keeps the
// save-shot entry of toolbarItemState up to date; the items follow the entries.
#include "AppDelegate.h"

#include <QAction>
#include <QTimer>

#include "shell/ReloadDelay.h"
#include "shell/ToolbarState.h"

void AppDelegate::makeToolBar()
{
    toolbarItemState.clear();
    toolbarItemState << shell::initialToolbarState();
    validateToolbarItems();
}

void AppDelegate::editToolItem(qint64 index, const QString &value)
{
    if (index < 0 || index >= toolbarItemState.size())
        return;
    toolbarItemState[index] = value;
    validateToolbarItems();
}

bool AppDelegate::validateToolbarItem(QAction *item) const
{
    if (!item)
        return false;
    bool isTagged = false;
    const qint64 tag = item->property("tag").toLongLong(&isTagged);
    return shell::toolbarItemEnabled(toolbarItemState, isTagged ? tag : -1);
}

void AppDelegate::validateToolbarItems()
{
    for (QAction *item : {preferencesToolbar, saveshotToolbar, reloadToolbar}) {
        if (item)
            item->setEnabled(validateToolbarItem(item));
    }
}

void AppDelegate::schedulePreview(int delayMs)
{
    if (delayMs <= 0) {
        setPreview();
        return;
    }
    // A timer of its own for each refresh, found by name while it is pending.
    auto *refresh = new QTimer(this);
    refresh->setObjectName(QStringLiteral("previewRefresh"));
    refresh->setSingleShot(true);
    refresh->setInterval(delayMs);
    connect(refresh, &QTimer::timeout, this, [this, refresh] {
        refresh->deleteLater();
        setPreview();
    });
    refresh->start();
}

void AppDelegate::toolPreferencesClicked(QObject *)
{
    openPreferences();
}

void AppDelegate::toolSaveShotClicked(QObject *)
{
    takeScreenshot();
}

void AppDelegate::toolReloadClicked(QObject *)
{
    const shell::ReloadDelay delay
        = shell::reloadDelay(screenshotReload0->isChecked(), screenshotReload1->isChecked());
    schedulePreview(shell::milliseconds(delay));
}
