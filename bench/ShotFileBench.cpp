// A shot from the take to the file on disk through the controller's saveScreenshot on the X
// display (Xvfb at 1920 x 1080): capture, cursor, encoding and write. The screen shows the bench
// desktop picture; the "bytes" counter is the written file's size.
#include "AppDelegate.h"
#include "capture/IdleMemoryRelease.h"
#include "platform/FrameMemory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/resource.h>

namespace {

// The bench picture over the whole screen, above everything (no window manager under Xvfb).
class Desktop : public QWidget
{
public:
    explicit Desktop(const QImage &picture) : m_picture(picture)
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint
                       | Qt::WindowStaysOnTopHint);
        setGeometry(QRect(QPoint(0, 0), picture.size()));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};

struct Setup
{
    QTemporaryDir folder;
    AppDelegate delegate;
    std::unique_ptr<Desktop> desktop;
};
Setup *setup = nullptr;

// Minor page faults of the process so far: fresh pages the kernel had to hand out.
double minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

// afterIdle: each shot comes after the give-back of an idle time, as the first shot after a
// pause does (the screen's frames kept, the C library's free memory handed back).
void takeToFile(benchmark::State &state, int formatIndex, const char *extension,
                bool afterIdle = false)
{
    AppDelegate &c = setup->delegate;
    c.formatPButton1->setCurrentIndex(formatIndex);
    c.compressPButton1->setCurrentIndex(0); // 100 %
    const QString file = setup->folder.filePath(QLatin1String("shot.") + QLatin1String(extension));
    const QList<QSize> screenFrames {
        c.makeDesktopPicture(true, false, 0, 0, Qt::white, Qt::white, Qt::black, 0).image.size()};
    const double faultsBefore = minorFaults();
    for (auto _ : state) {
        if (afterIdle) {
            state.PauseTiming();
            capture::releaseLargeShotMemory(screenFrames);
            state.ResumeTiming();
        }
        c.saveScreenshot();
    }
    state.counters["faults"]
        = benchmark::Counter(minorFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
    const QFileInfo written(file);
    if (!written.exists())
        state.SkipWithError("no file was written");
    state.counters["bytes"] = double(written.size());
}

// The take alone (capture and cursor, no encoding), to tell the writer's share from the rest.
void takeOnly(benchmark::State &state)
{
    AppDelegate &c = setup->delegate;
    const double faultsBefore = minorFaults();
    for (auto _ : state) {
        const Picture picture
            = c.makeDesktopPicture(true, false, 0, 0, Qt::white, Qt::white, Qt::black, 0);
        benchmark::DoNotOptimize(picture.image.constBits());
    }
    state.counters["faults"]
        = benchmark::Counter(minorFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(takeOnly)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(takeToFile, png, 4, "png")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(takeToFile, jpeg_100, 2, "jpg")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(takeToFile, gif, 1, "gif")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(takeToFile, png_after_idle, 4, "png", true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(takeToFile, jpeg_100_after_idle, 2, "jpg", true)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

int main(int argc, char **argv)
{
    platform::keepFrameMemory(); // as the application does at start
    // A launch on a data home of its own, so no user's settings are read or written.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    Setup s;
    setup = &s;
    const QImage picture(QStringLiteral(POINTERSHOT_BENCH_PICTURE));
    if (picture.isNull() || !s.folder.isValid() || !s.delegate.loadInterface().isEmpty())
        return 1;
    s.delegate.applicationWillFinishLaunching();
    s.delegate.applicationDidFinishLaunching();
    s.delegate.window->hide();
    s.desktop = std::make_unique<Desktop>(picture);
    s.desktop->show();
    if (!QTest::qWaitForWindowExposed(s.desktop.get()))
        return 1;
    QCursor::setPos(960, 540); // the arrow over the middle of the picture
    QTest::qWait(300);

    AppDelegate &c = s.delegate;
    c.pathControl1->setText(s.folder.path());
    c.fileField1->setText(QStringLiteral("shot"));
    c.mouseButton1->setChecked(true);
    for (QCheckBox *box : {c.glowButton1, c.clipButton1, c.overrideButton1, c.delayButton1})
        box->setChecked(false);
    c.writeButton1->setChecked(true); // one file, replaced each time
    c.scalePButton1->setCurrentIndex(0);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
