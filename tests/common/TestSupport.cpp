#include "TestSupport.h"

#include <QDir>
#include <QUuid>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

QString fixturePath(const QString &name)
{
    return QStringLiteral(POINTERSHOT_FIXTURES "/") + name;
}

QString testHome()
{
    return qEnvironmentVariable("POINTERSHOT_TEST_ROOT");
}

QString freshDataHome()
{
    const QString home
        = testHome() + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString data = home + QStringLiteral("/.local/share");
    QDir().mkpath(data);
    QDir().mkpath(home + QStringLiteral("/Documents"));
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toLocal8Bit());
    return data;
}

ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_had)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

qint64 endedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return child;
}

} // namespace testsupport
