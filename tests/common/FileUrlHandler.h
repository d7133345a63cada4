#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>

namespace testsupport {

// Stands in for the desktop's handler of file URLs and remembers what it was given. Registered
// for a slot it lacks, it makes the desktop services report that nothing opened the URL.
class FileUrlHandler : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;
    std::function<void(const QUrl &)> whenOpened; // called as each URL comes, when set

public slots:
    void open(const QUrl &url)
    {
        opened << url;
        if (whenOpened)
            whenOpened(url);
    }
};

// Hands the file URLs to the handler's slot while it lives.
class FileUrlHandling
{
public:
    FileUrlHandling(FileUrlHandler &handler, const char *slot)
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler, slot);
    }
    ~FileUrlHandling() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    FileUrlHandling(const FileUrlHandling &) = delete;
    FileUrlHandling &operator=(const FileUrlHandling &) = delete;
};

} // namespace testsupport
