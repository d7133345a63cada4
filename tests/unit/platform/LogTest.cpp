#include "platform/Log.h"

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Captures what is written to standard error while it lives.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray text()
    {
        restore();
        QFile in(m_file.fileName());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

TEST(Log, WritesOneLineWithTheApplicationsName)
{
    StandardErrorCapture capture;
    platform::logMessage(QStringLiteral("Invalid Image"));
    platform::logMessage(QStringLiteral("Unable to move file: /tmp/\u00e4 %1"));
    EXPECT_EQ(capture.text(),
              QStringLiteral("PointerShot: Invalid Image\n"
                             "PointerShot: Unable to move file: /tmp/\u00e4 %1\n")
                  .toUtf8());
}

} // namespace
