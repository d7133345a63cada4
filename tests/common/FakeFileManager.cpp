/*
 * Answers folder and item requests over D-Bus in the way chosen at construction. Both slots pass
 * to received, which records the request and then lets the empty reply go out, sends an error, or
 * keeps the message until release answers it.
 */
#include "FakeFileManager.h"

namespace storetest {

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.FileManager1");
const QString objectPath = QStringLiteral("/org/freedesktop/FileManager1");

} // namespace

FakeFileManager::FakeFileManager(Answer answer)
    : m_answer(answer),
      m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                          QStringLiteral("fakeFileManager")))
{
    // The object goes up before the name, so whoever sees the name finds the object there. The
    // first failure skips the rest.
    m_registered = m_bus.isConnected()
        && m_bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots)
        && m_bus.registerService(serviceName);
}

FakeFileManager::~FakeFileManager()
{
    // The name goes first, the reverse of the setup.
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(objectPath);
    QDBusConnection::disconnectFromBus(QStringLiteral("fakeFileManager"));
}

bool FakeFileManager::release()
{
    if (!m_held)
        return false;
    m_bus.send(m_held->createReply());
    // Cleared after the reply, so a second release returns false.
    m_held.reset();
    return true;
}

void FakeFileManager::ShowFolders(const QStringList &uris, const QString &)
{
    received(QStringLiteral("ShowFolders"), uris);
}

void FakeFileManager::ShowItems(const QStringList &uris, const QString &)
{
    received(QStringLiteral("ShowItems"), uris);
}

void FakeFileManager::received(const QString &method, const QStringList &uris)
{
    requests << (QStringList {method} + uris).join(QLatin1Char(' '));
    switch (m_answer) {
    case Answer::Done:
        // Qt sends the empty reply itself when the slot returns.
        return;
    case Answer::Error:
        sendErrorReply(QDBusError::Failed, QStringLiteral("cannot show it"));
        return;
    case Answer::Held:
        // Stops that automatic reply; the stored message is what release later builds the answer
        // from.
        setDelayedReply(true);
        m_held = message();
        return;
    }
}

} // namespace storetest
