#include "StoreApp.h"

#include <QAction>
#include <QMainWindow>

#include "platform/Screens.h"

namespace storetest {

std::optional<QString> FakeDialogs::askText(QWidget *, const QString &prompt,
                                            const QString &defaultText, const QString &,
                                            const QString &acceptTitle, const QString &)
{
    prompts << prompt;
    defaults << defaultText;
    acceptTitles << acceptTitle;
    if (textAnswers.empty())
        return std::nullopt;
    const auto answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}

std::optional<QString> FakeDialogs::chooseFolder(QWidget *, const QString &startFolder,
                                                 const QString &, const QString &, bool)
{
    startFolders << startFolder;
    if (folderAnswers.empty())
        return std::nullopt;
    const auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
}

void FakeDialogs::askQuestion(QWidget *, const QString &message, const QString &, const QString &,
                              std::function<void(int)> answered)
{
    questions << message;
    pendingAnswer = std::move(answered);
}

bool FakeDialogs::answer(int returnCode)
{
    if (!pendingAnswer)
        return false;
    auto answered = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    answered(returnCode);
    return true;
}

StoreApp::StoreApp()
{
    errors = delegate.loadInterface();
    if (!errors.isEmpty())
        return;
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    delegate.installedStoreDialogs = dialogs;
}

QList<bool> StoreApp::frozenItemStates() const
{
    const AppDelegate &c = delegate;
    QList<bool> states;
    for (const QAction *item :
         {c.appPreferences, c.appQuicktour, c.appSavesettings, c.appLoadsettings,
          c.appDefaultsettings, c.fileOpen, c.fileSave, c.fileSaveAs, c.fileExport,
          c.filePrintsetup, c.filePrint, c.helpSupport, c.helpUserguide, c.presetAdd,
          c.presetDelete, c.presetRename, c.screenshotTake})
        states << item->isEnabled();
    return states;
}

QRectF modelFrame(const AppDelegate &delegate)
{
    return platform::fromQtGlobal(QRectF(delegate.window->geometry()));
}

} // namespace storetest
