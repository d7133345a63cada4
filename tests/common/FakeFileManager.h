#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>

#include <optional>

namespace storetest {

// A file manager on the session bus under the desktop's name, on a connection of its own: it
// records each request as "method uri..." and answers as it is told, at once or when released.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    enum class Answer { Done, Error, Held };

    explicit FakeFileManager(Answer answer);
    ~FakeFileManager() override;

    // False when the name could not be taken (no session bus, or someone owns it).
    bool registered() const { return m_registered; }
    QStringList requests;
    // Sends the held answer; false when none is held.
    bool release();

public slots:
    void ShowFolders(const QStringList &uris, const QString &startupId);
    void ShowItems(const QStringList &uris, const QString &startupId);

private:
    void received(const QString &method, const QStringList &uris);

    Answer m_answer;
    QDBusConnection m_bus;
    bool m_registered = false;
    std::optional<QDBusMessage> m_held;
};

} // namespace storetest
