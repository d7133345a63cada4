#pragma once

#include "AppDelegate.h"
#include "store/StoreDialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace storetest {

// Dialogs that answer from queues and remember what they were asked, so the flows run without
// modal loops. A question's answer is held until the test gives it, as a sheet's would be.
class FakeDialogs : public store::StoreDialogs
{
public:
    std::deque<std::optional<QString>> textAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    QStringList prompts, defaults, acceptTitles, startFolders, opened, revealed;
    QStringList questions;
    std::function<void(int)> pendingAnswer;

    std::optional<QString> askText(QWidget *, const QString &prompt, const QString &defaultText,
                                   const QString &, const QString &acceptTitle,
                                   const QString &) override;
    std::optional<QString> chooseFolder(QWidget *, const QString &startFolder, const QString &,
                                        const QString &, bool) override;
    void askQuestion(QWidget *, const QString &message, const QString &, const QString &,
                     std::function<void(int)> answered) override;
    void openFolder(QWidget *, const QString &path, std::function<void()>) override
    {
        opened << path;
    }
    void revealFolder(QWidget *, const QString &path, std::function<void()>) override
    {
        revealed << path;
    }

    // Gives the held question its answer (1000, 1001); false when none is up.
    bool answer(int returnCode);
};

// One launch of the application on the current data home: the real interface files, the whole
// start-up, then fake dialogs.
struct StoreApp
{
    StoreApp();
    AppDelegate delegate;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    QStringList errors;

    // The enabled states of the 17 frozen menu items, in their order.
    QList<bool> frozenItemStates() const;
};

// The main window's client area in the model's coordinates (bottom-left origin).
QRectF modelFrame(const AppDelegate &delegate);

} // namespace storetest
