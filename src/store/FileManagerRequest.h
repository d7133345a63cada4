#pragma once

#include <QString>
#include <functional>

class QObject;
class QUrl;

namespace store {

// How the file manager shows a folder: opened itself, or selected inside its parent folder.
enum class FolderView { Opened, Selected };

// Asks the desktop's file manager on the session bus to show the folder, and returns at once:
// the answer is awaited by the event loop, never by the caller. When no file manager answers
// (no bus, nobody owning the file manager's name, an error), openUrl is handed the folder
// (opened) or its parent folder (selected) instead; when that fails too, failed runs. Neither
// runs once context is destroyed.
void showInFileManager(const QString &folder, FolderView view, QObject *context,
                       std::function<bool(const QUrl &)> openUrl, std::function<void()> failed);

} // namespace store
