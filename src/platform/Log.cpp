#include "platform/Log.h"

#include <QByteArrayView>

#include <cstdio>

namespace platform {

// Debug messages stay off unless a rule turns them on.
Q_LOGGING_CATEGORY(lcPlatform, "pointershot.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(lcToolkit, "pointershot.toolkit", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "pointershot.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCapture, "pointershot.capture", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "pointershot.shell", QtInfoMsg)

namespace {

QtMessageHandler g_otherMessages = nullptr;

void writeLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!context.category || !QByteArrayView(context.category).startsWith("pointershot.")) {
        if (g_otherMessages)
            g_otherMessages(type, context, message);
        return;
    }
    const QByteArray line = QByteArrayLiteral("PointerShot: ") + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

// Installed as the program loads, so that every program linking the log, the tests and tools
// among them, writes the same lines from its first message on.
void installLogHandler()
{
    g_otherMessages = qInstallMessageHandler(writeLogLine);
}
Q_CONSTRUCTOR_FUNCTION(installLogHandler)

} // namespace

} // namespace platform
