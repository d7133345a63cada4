#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace store {

// The dialogs of the settings store, behind one small interface so that the flows can run
// without modal loops (tests install their own). The controller holds one; qtStoreDialogs()
// makes the real one.
class StoreDialogs
{
public:
    virtual ~StoreDialogs() = default;

    // A text-input dialog with the message, the informative text, a field prefilled with
    // defaultText and the two buttons. Nothing when the user cancelled (by the button, Escape or
    // the close box); otherwise the field's text, which may be empty.
    virtual std::optional<QString> askText(QWidget *parent, const QString &prompt,
                                           const QString &defaultText, const QString &informative,
                                           const QString &acceptTitle, const QString &cancelTitle)
        = 0;

    // A folder chooser starting in startFolder. Nothing when cancelled; otherwise the folder.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &startFolder,
                                                const QString &title, const QString &message,
                                                bool canCreateFolders)
        = 0;

    // A warning question shown as a sheet on window. answered runs later with 1000 for the
    // first button and 1001 for the second, Escape and the close box alike.
    virtual void askQuestion(QWidget *window, const QString &message, const QString &firstTitle,
                             const QString &secondTitle,
                             std::function<void(int returnCode)> answered)
        = 0;

    // The file manager shows the folder itself, or the folder selected inside its parent. Both
    // return before it answers; failed runs later when nothing could show the folder, unless
    // window is gone by then.
    virtual void openFolder(QWidget *window, const QString &path, std::function<void()> failed) = 0;
    virtual void revealFolder(QWidget *window, const QString &path, std::function<void()> failed)
        = 0;
};

std::shared_ptr<StoreDialogs> qtStoreDialogs();

// The user's Documents folder (the last of the system's document folders); the home folder when
// that folder does not exist.
QString documentsFolder();

} // namespace store
