#include "platform/Log.h"

#include <cstdio>

namespace platform {

void logMessage(const QString &message)
{
    const QByteArray line = QByteArrayLiteral("PointerShot: ") + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace platform
