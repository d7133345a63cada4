// Writes that the disk or the system refuses: a full file system, a file-size limit, a picture
// larger than its format. Each fails, says why, and leaves the old file whole.
#include "platform/FileWriting.h"
#include "platform/KeyedArchive.h"
#include "platform/PropertyList.h"
#include "toolkit/ImageWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace toolkit;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pixels no encoder can shrink much: every format's file is kilobytes.
Picture noise(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return Picture::fromImage(image);
}

struct ChildOutcome
{
    int code = 0; // the exit code, or -signal when the child was killed
    std::string log; // what it wrote to standard error
};

// Runs the body in a child process, its standard error collected.
ChildOutcome inChild(const std::function<int()> &body)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {-1000, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        _exit(body());
    }
    close(pipeEnds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.log.append(buffer, size_t(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return outcome;
}

int countOf(const std::string &text, const std::string &part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

// The four files a full disk emptied: a shot written over an older one, a new numbered shot,
// the saved settings and the destination record. Each write fails and the old file stays.
TEST(FullDisk, everyWriteFailsAndTheOldFilesStayWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mountPoint = dir.path();
    // Exit codes: 0 all well, 77 no small file system could be made here; otherwise one bit a
    // write that reported success or changed a file.
    const ChildOutcome outcome = inChild([&] {
        const QByteArray where = QFile::encodeName(mountPoint);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)
            || mount("tmpfs", where.constData(), "tmpfs", 0, "size=256k") != 0)
            return 77;
        const auto at = [&](const char *name) { return mountPoint + QLatin1Char('/') + name; };
        const Picture older = noise({120, 120});
        const QVariantList settings {QStringLiteral("24"), QStringLiteral("shot")};
        const QVariantList destination {QVariantMap {{QStringLiteral("path"), mountPoint}}};
        const QList<platform::ArchivedColor> colours {{1, 0, 0, 1}, {0, 0, 1, 0.5}};
        if (!writeImageFile(older, at("shot.png"), 5, 1.0)
            || !platform::writePropertyList(at("data2.xml"), settings)
            || !platform::writeColorArchive(at("data1.xml"), colours)
            || !platform::writePropertyList(at("Data5.data"), destination))
            return 78;
        const QStringList names {QStringLiteral("shot.png"), QStringLiteral("data2.xml"),
                                 QStringLiteral("data1.xml"), QStringLiteral("Data5.data")};
        QList<QByteArray> before;
        for (const QString &name : names)
            before << readAll(at(qPrintable(name)));
        // Fill what is left.
        {
            QFile filler(at("filler"));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return 79;
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) { }
        }
        int wrong = 0;
        // A small new shot (a few hundred bytes, under any write buffer) and a large one.
        if (writeImageFile(Picture::fromImage(QImage(8, 8, QImage::Format_RGB32)), at("shot.png"),
                           5, 1.0))
            wrong |= 1;
        if (writeImageFile(noise({100, 100}), at("shot_001.png"), 5, 1.0)
            || QFile::exists(at("shot_001.png")))
            wrong |= 2;
        if (platform::writePropertyList(at("data2.xml"), QVariantList {QStringLiteral("36")})
            || platform::writeColorArchive(at("data1.xml"), {{0, 1, 0, 1}}))
            wrong |= 4;
        if (platform::writePropertyList(
                at("Data5.data"),
                QVariantList {QVariantMap {{QStringLiteral("path"), QStringLiteral("/else")}}}))
            wrong |= 8;
        for (int i = 0; i < names.size(); ++i) {
            if (readAll(at(qPrintable(names[i]))) != before[i]) {
                std::fprintf(stderr, "changed: %s\n", qPrintable(names[i]));
                wrong |= 16;
            }
        }
        if (QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size() != names.size() + 1)
            wrong |= 32; // a temporary file left behind
        return wrong;
    });
    if (outcome.code == 77)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    EXPECT_EQ(outcome.code, 0) << outcome.log;
    // Each failure is logged once, with the system's own text.
    EXPECT_EQ(countOf(outcome.log, std::strerror(ENOSPC)), 5) << outcome.log;
    EXPECT_EQ(countOf(outcome.log, "Unknown error"), 0) << outcome.log;
}

// A file-size limit fails the write with its own reason; it does not end the program.
TEST(FileSizeLimit, everyFormatFailsCleanlyAndTheOldFileStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Picture picture = noise({64, 64});
    for (qint64 code = 1; code <= 6; ++code) {
        const QString target
            = dir.filePath(QStringLiteral("old.") + extensionForFormat(*formatForCode(code)));
        ASSERT_TRUE(writeImageFile(noise({90, 90}), target, code, 1.0));
        const QByteArray before = readAll(target);
        const ChildOutcome outcome = inChild([&] {
            // The default action of the signal, as a program starts with.
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit {512, RLIM_INFINITY};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 77;
            return writeImageFile(picture, target, code, 1.0) ? 1 : 0;
        });
        SCOPED_TRACE(testing::Message() << "format code " << code);
        EXPECT_EQ(outcome.code, 0)
            << (outcome.code == -SIGXFSZ ? "killed by the limit" : "") << outcome.log;
        EXPECT_EQ(countOf(outcome.log, std::strerror(EFBIG)), 1) << outcome.log;
        EXPECT_EQ(readAll(target), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), int(code))
            << "no temporary file is left behind";
    }
}

// Why the image writer failed comes back in its result and is logged once, naming the path.
// An encoding asked for without a place for the reason (the picture's TIFF data, the benchmarks)
// still tells why it failed, once; one asked with a place leaves the telling to its caller.
TEST(ImageWriterFailures, anEncodingThatFailsIsToldOnceWhereverItIsAskedFor)
{
    const QImage tooWide(65536, 1, QImage::Format_RGB32);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(encodeImage(tooWide, ImageFormat::Gif, 1.0).isEmpty());
    const std::string unasked = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(unasked, "\n"), 1) << unasked;
    EXPECT_EQ(countOf(unasked, "GIF: picture too large for the format"), 1) << unasked;

    QString why;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(encodeImage(tooWide, ImageFormat::Gif, 1.0, &why).isEmpty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(why, QStringLiteral("GIF: picture too large for the format"));
}

TEST(ImageWriterFailures, eachReasonIsReturnedAndLoggedOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    using platform::WriteFailure;
    struct Case
    {
        const char *what;
        Picture picture;
        qint64 code;
        QString target;
        qint64 bytesTaken; // with a fault of this many bytes; 0: no fault
        int error;
        WriteFailure failure;
    };
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    const Picture small = noise({16, 16});
    const Case cases[] = {
        {"disk full", small, 5, shot, 1, ENOSPC, WriteFailure::NoSpace},
        {"no permission", small, 5, shot, -1, EACCES, WriteFailure::NoPermission},
        {"folder gone", small, 5, dir.filePath(QStringLiteral("gone/shot.png")), 0, 0,
         WriteFailure::FolderMissing},
        {"file too large", small, 6, shot, 20, EFBIG, WriteFailure::FileTooLarge},
        {"wider than GIF holds", Picture::fromImage(QImage(65536, 1, QImage::Format_RGB32)), 2,
         shot, 0, 0, WriteFailure::PictureTooLarge},
        {"wider than JPEG holds", Picture::fromImage(QImage(65501, 1, QImage::Format_RGB32)), 3,
         shot, 0, 0, WriteFailure::PictureTooLarge},
        {"no picture", Picture(), 5, shot, 0, 0, WriteFailure::EncoderFailed},
        {"no format", small, 7, shot, 0, 0, WriteFailure::EncoderFailed},
    };
    for (const Case &c : cases) {
        ::testing::internal::CaptureStderr();
        platform::WriteResult result;
        if (c.error) {
            const platform::ScopedWriteFault fault(c.bytesTaken, c.error);
            result = writeImageFile(c.picture, c.target, c.code, 1.0);
        } else {
            result = writeImageFile(c.picture, c.target, c.code, 1.0);
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result.failure, c.failure) << c.what;
        if (c.error) {
            EXPECT_EQ(result.detail, QString::fromLocal8Bit(std::strerror(c.error))) << c.what;
        }
        EXPECT_EQ(countOf(log, "\n"), 1) << c.what << ": " << log;
        EXPECT_EQ(countOf(log, qPrintable(c.target)), 1) << c.what << ": " << log;
        EXPECT_FALSE(QFile::exists(shot)) << c.what;
    }
}
