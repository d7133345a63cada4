#include "store/FileManagerRequest.h"

#include "platform/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace store {

namespace {

const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

QDBusMessage showRequest(const QUrl &folder, FolderView view)
{
    QDBusMessage request = QDBusMessage::createMethodCall(
        fileManagerService, fileManagerPath, fileManagerService,
        view == FolderView::Opened ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems"));
    // The URIs, and no start-up notification id.
    request << QStringList {QString::fromUtf8(folder.toEncoded())} << QString();
    return request;
}

// Where no file manager answered: the desktop's default handler for the folder.
void openInstead(const QString &folder, FolderView view,
                 const std::function<bool(const QUrl &)> &openUrl,
                 const std::function<void()> &failed)
{
    const QString shown = view == FolderView::Opened ? folder : QFileInfo(folder).absolutePath();
    if (openUrl(QUrl::fromLocalFile(shown)))
        return;
    qCWarning(platform::lcStore).noquote()
        << QStringLiteral("no file manager showed %1").arg(folder);
    failed();
}

} // namespace

void showInFileManager(const QString &folder, FolderView view, QObject *context,
                       std::function<bool(const QUrl &)> openUrl, std::function<void()> failed)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Later all the same, so that callers see one order of events.
        QTimer::singleShot(0, context, [folder, view, openUrl, failed] {
            openInstead(folder, view, openUrl, failed);
        });
        return;
    }
    // A file manager that hangs would hold the folder back for the bus's own 25 s: after 3 s the
    // desktop's handler opens it instead. Owned by context until the answer came, so a window that
    // is gone hears nothing.
    constexpr int answerTimeoutMs = 3000;
    auto *watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(showRequest(QUrl::fromLocalFile(folder), view), answerTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [folder, view, openUrl, failed](QDBusPendingCallWatcher *answered) {
                         answered->deleteLater();
                         if (!answered->isError())
                             return;
                         qCWarning(platform::lcStore).noquote()
                             << QStringLiteral("the file manager did not show %1: %2")
                                    .arg(folder, answered->error().message());
                         openInstead(folder, view, openUrl, failed);
                     });
}

} // namespace store
