// The stored-state start-up: the application name, the app folder, the three databases read
// into their lists, the main window placed and shown, and the introduction unless switch 02.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMainWindow>

#include "platform/Log.h"
#include "shell/Bundle.h"
#include "shell/WindowObserver.h"
#include "store/StoreDialogs.h"

void AppDelegate::screenOptions(bool)
{
    appName = shell::bundleInfoValue(QStringLiteral("CFBundleExecutable"));
    if (appName.isEmpty()) {
        appName = QCoreApplication::applicationName();
        qCWarning(platform::lcStore).noquote()
            << QStringLiteral("the bundle names no executable; using \"%1\"").arg(appName);
    }
    createAppFolder();

    openCreateDB0();
    openCreateDB1();
    openCreateDB2();
    // The switches first: placing the window reads switch 01 from its check box.
    populateDB2();
    populateDB1();
    populateDB0();
    setMain();

    window->show();
    shell::WindowObserver::of(window)->whenFirstShown([this] { fitShownWindow(); });
    if (generalCheckbox02p->isChecked()) {
        setMenuItemEnabled(appQuicktour, true);
    } else {
        introductionWindow->show();
        introductionWindowOpen = true;
        setMenuItemEnabled(appQuicktour, false);
    }
}

void AppDelegate::createAppFolder()
{
    if (!fileExists(filePathA()))
        createFolder(filePathA());
}

store::StoreDialogs &AppDelegate::storeDialogs()
{
    if (!installedStoreDialogs)
        installedStoreDialogs = store::qtStoreDialogs();
    return *installedStoreDialogs;
}
