// The give-back after large shots: once, when shots and previews have left the program idle for
// the quiet time, with the frame sizes the preview keeps; every shot or preview puts it off.
#include "capture/IdleMemoryRelease.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace std::chrono_literals;

namespace {

struct Calls
{
    int count = 0;
    QList<QSize> kept;
};

// Runs the event loop for the time, or until done says so (then true).
bool runEvents(std::chrono::milliseconds time, const std::function<bool()> &done = {})
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < time.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done && done())
            return true;
    }
    return false;
}

} // namespace

TEST(IdleMemoryRelease, givesBackOnceAfterTheQuietTimeEachShotPuttingItOff)
{
    constexpr auto quiet = 300ms;
    Calls calls;
    capture::IdleMemoryRelease release(quiet, [&](const QList<QSize> &kept) {
        ++calls.count;
        calls.kept = kept;
    });
    const QList<QSize> previewFrames {{1920, 1080}, {1118, 346}};
    release.keepFrames(previewFrames);

    runEvents(2 * quiet);
    EXPECT_EQ(calls.count, 0) << "nothing was shot yet";

    // Shots closer together than the quiet time, for longer than it in all.
    for (int shot = 0; shot < 5; ++shot) {
        release.restart();
        runEvents(quiet / 3);
    }
    EXPECT_EQ(calls.count, 0) << "given back while shots were still coming";
    EXPECT_TRUE(release.isPending());

    EXPECT_TRUE(runEvents(20 * quiet, [&] { return calls.count > 0; }));
    runEvents(2 * quiet);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.kept, previewFrames);
    EXPECT_FALSE(release.isPending());

    // The next shot brings another give-back, with the sizes of the last preview.
    release.keepFrames({{1366, 768}});
    release.restart();
    EXPECT_TRUE(runEvents(20 * quiet, [&] { return calls.count > 1; }));
    EXPECT_EQ(calls.count, 2);
    EXPECT_EQ(calls.kept, QList<QSize>({{1366, 768}}));
}
