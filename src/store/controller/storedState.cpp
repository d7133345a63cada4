// The stored-state start-up: the application name, the app folder, the three databases read
// into their lists, the main window placed and shown, and the introduction unless switch 02.
#include "AppDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>

#include "platform/Log.h"
#include "shell/Bundle.h"
#include "shell/Localized.h"
#include "shell/WindowObserver.h"
#include "store/StoreDialogs.h"
#include "store/controller/StoreControls.h"

namespace {

// One sentence for each way a file could not be used, naming its files: the kept name for a
// file kept aside (it names the original too), the file's own name otherwise.
QString unusableFilesText(const QList<store::UnusableFile> &files)
{
    using store::Unusable;
    const std::pair<Unusable, const char *> sentences[] = {
        {Unusable::KeptAside, "statusMessageStoredKeptAside"},
        {Unusable::Damaged, "statusMessageStoredDamaged"},
        {Unusable::Busy, "statusMessageStoredBusy"},
        {Unusable::NotAFile, "statusMessageStoredNotAFile"},
        {Unusable::NotStored, "statusMessageStoredNotStored"},
    };
    QStringList text;
    for (const auto &[why, key] : sentences) {
        QStringList names;
        for (const store::UnusableFile &file : files) {
            if (file.why == why)
                names << QFileInfo(why == Unusable::KeptAside ? file.keptAs : file.path).fileName();
        }
        if (!names.isEmpty())
            text << localized(QLatin1String(key)).arg(names.join(QStringLiteral(", ")));
    }
    return text.join(QLatin1Char(' '));
}

} // namespace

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

void AppDelegate::tellUnusableStoredFiles()
{
    if (unusableAtStart.isEmpty())
        return;
    store::showFailureText(*this, unusableFilesText(unusableAtStart));
    unusableAtStart.clear();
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
