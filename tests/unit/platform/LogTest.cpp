/*
 * Checks which log messages reach standard error and in what form, by pointing the process's
 * stderr descriptor at a temporary file while messages are logged. Each test creates a
 * StandardErrorCapture, logs, then calls text(), which ends the capture and returns what was
 * written. Filter rules are global to the process, so the test that changes them resets them at
 * its end.
 */
#include "platform/Log.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The name starts with the same letters as the application's categories but has no dot after them,
// so a prefix match on "pointershot" alone would wrongly claim it.
Q_LOGGING_CATEGORY(otherArea, "pointershotlike.area")

// Captures what is written to standard error while it lives.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        // Opening comes first because the file has no descriptor before that. The flush sends text
        // buffered earlier to the old target, and the old descriptor is duplicated before dup2
        // replaces it.
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray text()
    {
        // Restoring first flushes pending text into the file and lets a failure message printed
        // afterwards reach the real standard error.
        restore();
        QFile in(m_file.fileName());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    void restore()
    {
        // m_saved is -1 once standard error is back, so the destructor does nothing after text()
        // has run.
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
    qCWarning(platform::lcToolkit).noquote() << QStringLiteral("Invalid Image");
    // The %1 and the non-ASCII letter must come out as they are: message text is not a format
    // string, and it is written as UTF-8.
    qCInfo(platform::lcStore).noquote() << QStringLiteral("Unable to move file: /tmp/\u00e4 %1");
    EXPECT_EQ(capture.text(),
              QStringLiteral("PointerShot: Invalid Image\n"
                             "PointerShot: Unable to move file: /tmp/\u00e4 %1\n")
                  .toUtf8());
}

// Every subsystem's warnings and notes reach the log; its debug messages only when a rule asks,
// and a rule silences a category, or all of them, without touching the others.
TEST(Log, CategoriesAndRulesChooseWhatIsWritten)
{
    // The store debug message is in none of the expected texts, so the rule for shell debug must
    // not open other categories.
    const struct
    {
        const char *what;
        const char *rules;
        QByteArray expected;
    } cases[] = {
        {"default", "",
         "PointerShot: platform warning\nPointerShot: toolkit info\nPointerShot: store warning\n"
         "PointerShot: capture info\nPointerShot: shell warning\n"},
        {"debug on", "pointershot.shell.debug=true",
         "PointerShot: platform warning\nPointerShot: toolkit info\nPointerShot: store warning\n"
         "PointerShot: capture info\nPointerShot: shell warning\nPointerShot: shell debug\n"},
        {"one silenced", "pointershot.store=false",
         "PointerShot: platform warning\nPointerShot: toolkit info\nPointerShot: capture info\n"
         "PointerShot: shell warning\n"},
        {"all silenced", "pointershot.*=false", ""},
    };
    for (const auto &c : cases) {
        QLoggingCategory::setFilterRules(QString::fromLatin1(c.rules));
        StandardErrorCapture capture;
        qCWarning(platform::lcPlatform, "platform warning");
        qCInfo(platform::lcToolkit, "toolkit info");
        qCWarning(platform::lcStore, "store warning");
        qCDebug(platform::lcStore, "store debug");
        qCInfo(platform::lcCapture, "capture info");
        qCWarning(platform::lcShell, "shell warning");
        qCDebug(platform::lcShell, "shell debug");
        EXPECT_EQ(capture.text(), c.expected) << c.what;
    }
    // Drops the last case's rules, which would otherwise silence the application's categories for
    // tests that run later in the process.
    QLoggingCategory::setFilterRules(QString());
}

// Messages of other categories keep Qt's own handling: none of them gets the prefix.
TEST(Log, OtherCategoriesAreNotTheApplicationsLines)
{
    StandardErrorCapture capture;
    qWarning("a default message");
    qCWarning(otherArea, "another library's message");
    // Only the missing prefix is checked, so the form Qt gives its own messages does not matter.
    EXPECT_EQ(capture.text().indexOf("PointerShot: "), -1) << capture.text().constData();
}

} // namespace
