// The frame pool: kept buffers come back for frames of their size, never to two frames at once,
// on any thread, and the free ones stay within the bound.
#include "platform/FramePool.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <atomic>
#include <thread>
#include <vector>

using platform::FramePool;

namespace {

constexpr qsizetype bytesOf(QSize size)
{
    return qsizetype(size.width()) * size.height() * 4;
}

} // namespace

TEST(FramePool, aFrameIsAWritablePremultipliedPictureOverItsOwnBuffer)
{
    FramePool pool(bytesOf({64, 48}));
    QImage frame = pool.frame({64, 48});
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(64, 48));
    EXPECT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(frame.bytesPerLine(), 64 * 4);
    const uchar *buffer = frame.constBits();
    // Written in place: a frame that copied itself on the first write would keep nothing.
    frame.fill(qRgb(10, 20, 30));
    QPainter(&frame).fillRect(QRect(0, 0, 8, 8), Qt::red);
    EXPECT_EQ(frame.constBits(), buffer);
    EXPECT_EQ(frame.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(63, 47), qRgb(10, 20, 30));

    EXPECT_TRUE(pool.frame({0, 48}).isNull());
    EXPECT_TRUE(pool.frame({64, -1}).isNull());
}

TEST(FramePool, aBufferComesBackOnlyOnceNoFrameHoldsIt)
{
    const QSize size(100, 40);
    FramePool pool(4 * bytesOf(size));
    QImage first = pool.frame(size);
    const uchar *buffer = first.constBits();
    EXPECT_EQ(pool.keptBytes(), 0);

    // Held: a second frame of that size gets a buffer of its own.
    QImage second = pool.frame(size);
    EXPECT_NE(second.constBits(), buffer);

    // Held by a copy only: still not lent again.
    QImage copy = first;
    first = QImage();
    EXPECT_EQ(pool.keptBytes(), 0);
    QImage third = pool.frame(size);
    EXPECT_NE(third.constBits(), buffer);
    EXPECT_NE(third.constBits(), second.constBits());

    // Released by its last copy: kept, and the next frame of the size is over it.
    copy = QImage();
    EXPECT_EQ(pool.keptBytes(), bytesOf(size));
    const QImage again = pool.frame(size);
    EXPECT_EQ(again.constBits(), buffer);
    EXPECT_EQ(pool.keptBytes(), 0);
}

TEST(FramePool, otherSizesGetFreshBuffers)
{
    FramePool pool(bytesOf({100, 40}) * 4);
    QImage frame = pool.frame({100, 40});
    const uchar *buffer = frame.constBits();
    frame = QImage();
    struct Case
    {
        const char *what;
        QSize size;
    };
    const Case cases[] = {
        {"the same bytes, turned", {40, 100}},
        {"one row more", {100, 41}},
        {"one column less", {99, 40}},
    };
    std::vector<QImage> others; // held, so none of them is kept meanwhile
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The kept buffer stays kept, so a fresh one cannot lie at its address.
        others.push_back(pool.frame(c.size));
        ASSERT_FALSE(others.back().isNull());
        EXPECT_EQ(others.back().size(), c.size);
        EXPECT_NE(others.back().constBits(), buffer);
        EXPECT_EQ(pool.keptBytes(), bytesOf({100, 40}));
    }
}

TEST(FramePool, freeBuffersStayWithinTheBoundTheLongestUnusedGoingFirst)
{
    const QSize a(100, 10), b(100, 20), c(100, 30), d(100, 25);
    FramePool pool(bytesOf(a) + bytesOf(b) + bytesOf(c)); // 24,000 bytes
    QImage frames[] = {pool.frame(a), pool.frame(b), pool.frame(c)};
    for (QImage &frame : frames)
        frame = QImage(); // a first, c last
    EXPECT_EQ(pool.keptBytes(), pool.bound());

    // Given back now, d (10,000 bytes) pushes out a and then b, the ones unused longest.
    pool.frame(d);
    EXPECT_EQ(pool.keptBytes(), bytesOf(c) + bytesOf(d));
    const QImage fromA = pool.frame(a); // no longer kept: made afresh
    EXPECT_EQ(pool.keptBytes(), bytesOf(c) + bytesOf(d));
    const QImage fromC = pool.frame(c); // still kept
    EXPECT_EQ(pool.keptBytes(), bytesOf(d));

    // A buffer beyond the whole bound is never kept.
    pool.frame(QSize(100, 61));
    EXPECT_EQ(pool.keptBytes(), bytesOf(d));
}

TEST(FramePool, framesComeBackFromAnyThread)
{
    const QSize size(256, 64);
    FramePool pool(8 * bytesOf(size));

    // Made here, dropped on another thread.
    {
        QImage frame = pool.frame(size);
        std::thread([held = std::move(frame)]() mutable { held = QImage(); }).join();
    }
    EXPECT_EQ(pool.keptBytes(), bytesOf(size));

    // Threads that take, fill, check and give back frames of one size all at once: a buffer
    // lent twice would show another thread's pixels.
    constexpr int threads = 8;
    constexpr int rounds = 300;
    std::atomic<int> clashes {0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const QRgb mine = qRgb(t * 20, 255 - t * 20, t);
            for (int round = 0; round < rounds; ++round) {
                QImage frame = pool.frame(size);
                frame.fill(mine);
                std::this_thread::yield();
                for (int y = 0; y < size.height(); y += 7) {
                    const auto *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
                    for (int x = 0; x < size.width(); x += 13)
                        if (row[x] != mine)
                            ++clashes;
                }
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    EXPECT_EQ(clashes.load(), 0);
    EXPECT_LE(pool.keptBytes(), pool.bound());
    EXPECT_GE(pool.keptBytes(), bytesOf(size));
}

// After large shots the free buffers of other sizes go; the screen's stay for the next preview,
// and a frame lent at the time still comes back to the pool when released.
TEST(FramePool, releasingOtherSizesKeepsTheKeptSizesAndTheFramesLent)
{
    const QSize screen(64, 40), pane(30, 10), large(256, 160), clip(50, 20);
    FramePool pool(bytesOf(large) * 4);
    const uchar *screenBuffer = nullptr;
    QImage heldLarge = pool.frame(large);
    {
        const QImage a = pool.frame(screen), b = pool.frame(pane), c = pool.frame(large),
                     d = pool.frame(clip);
        screenBuffer = a.constBits();
    }
    ASSERT_EQ(pool.keptBytes(), bytesOf(screen) + bytesOf(pane) + bytesOf(large) + bytesOf(clip));

    EXPECT_EQ(pool.releaseFreeFramesExcept({screen, pane}), bytesOf(large) + bytesOf(clip));
    EXPECT_EQ(pool.keptBytes(), bytesOf(screen) + bytesOf(pane));
    EXPECT_EQ(pool.frame(screen).constBits(), screenBuffer);

    heldLarge = QImage();
    EXPECT_EQ(pool.keptBytes(), bytesOf(screen) + bytesOf(pane) + bytesOf(large));
    EXPECT_EQ(pool.releaseFreeFramesExcept({}), bytesOf(screen) + bytesOf(pane) + bytesOf(large));
    EXPECT_EQ(pool.keptBytes(), 0);
    EXPECT_EQ(pool.releaseFreeFramesExcept({}), 0);
}

TEST(FramePool, aFrameMayOutliveItsPool)
{
    QImage frame;
    {
        FramePool pool(bytesOf({32, 32}));
        frame = pool.frame({32, 32});
    }
    frame.fill(Qt::blue);
    EXPECT_EQ(frame.pixel(31, 31), qRgb(0, 0, 255));
    frame = QImage(); // its buffer goes back to the pool's state, which goes with it
}

// Pictures of a screen's size are made over the shared pool's buffers: the next one of the size
// gets the last one's buffer once it is released.
TEST(FramePool, theSharedPoolKeepsScreenSizedFrames)
{
    FramePool &shared = FramePool::shared();
    EXPECT_EQ(shared.bound(), qsizetype(256) << 20);
    const QSize screen(1920, 1080);
    const uchar *buffer = nullptr;
    {
        const QImage frame = shared.frame(screen);
        buffer = frame.constBits();
    }
    EXPECT_GE(shared.keptBytes(), bytesOf(screen));
    EXPECT_EQ(shared.frame(screen).constBits(), buffer);
}
