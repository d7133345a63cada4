// One preview refresh (setPreview) through the real interface files at the desktop's size,
// with the cursor alone, a small glow with its shadow, and the largest glow the field checks
// accept. Needs an X display of 1920 x 1080 (xvfb-run -a -s "-screen 0 1920x1080x24").
#include "AppDelegate.h"
#include "capture/IdleMemoryRelease.h"
#include "platform/FrameMemory.h"
#include "toolkit/QtThreadPool.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>

#include "views/displayView.h"

#include <sys/resource.h>

namespace {

AppDelegate *app = nullptr;

// Minor page faults of the process so far: fresh pages the kernel had to hand out.
double minorFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

void decorate(bool glow, const char *size, const char *outline, const char *shadow)
{
    app->mouseButton1->setChecked(true);
    app->glowButton1->setChecked(glow);
    app->sizeCombobox1a->setEditText(QString::fromLatin1(size));
    app->sizeCombobox1b->setEditText(QString::fromLatin1(outline));
    app->sizeCombobox1c->setEditText(QString::fromLatin1(shadow));
    app->overrideButton1->setChecked(true);
    app->xField1->setText(QStringLiteral("900"));
    app->yField1->setText(QStringLiteral("500"));
}

void refresh(benchmark::State &state)
{
    const double faultsBefore = minorFaults();
    for (auto _ : state) {
        app->setPreview();
        benchmark::DoNotOptimize(app->displayview->myImage().image.constBits());
    }
    state.counters["faults"]
        = benchmark::Counter(minorFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
    const QSize pane = app->displayview->size();
    state.SetLabel(std::to_string(pane.width()) + " x " + std::to_string(pane.height()));
}

void BM_PreviewCursorOnly(benchmark::State &state)
{
    decorate(false, "48", "3", "8");
    refresh(state);
}
BENCHMARK(BM_PreviewCursorOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewGlow48Outline3Shadow8(benchmark::State &state)
{
    decorate(true, "48", "3", "8");
    refresh(state);
}
BENCHMARK(BM_PreviewGlow48Outline3Shadow8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewGlow1024Outline256Shadow128(benchmark::State &state)
{
    decorate(true, "1024", "256", "128");
    refresh(state);
}
BENCHMARK(BM_PreviewGlow1024Outline256Shadow128)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each refresh comes after the give-back of an idle time, as the first one after a pause does
// (the frames of the screen's and the preview's sizes kept, the C library's free memory handed
// back).
void BM_PreviewCursorOnlyAfterIdle(benchmark::State &state)
{
    decorate(false, "48", "3", "8");
    app->setPreview();
    const QList<QSize> previewFrames {QGuiApplication::primaryScreen()->geometry().size(),
                                      app->displayview->myImage().image.size()};
    const double faultsBefore = minorFaults();
    for (auto _ : state) {
        state.PauseTiming();
        capture::releaseLargeShotMemory(previewFrames);
        state.ResumeTiming();
        app->setPreview();
        benchmark::DoNotOptimize(app->displayview->myImage().image.constBits());
    }
    state.counters["faults"]
        = benchmark::Counter(minorFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreviewCursorOnlyAfterIdle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest glow while its shadow size is being typed: every refresh has new settings, so
// the glow layer is made anew each time.
void BM_PreviewGlow1024Outline256ShadowRetyped(benchmark::State &state)
{
    decorate(true, "1024", "256", "128");
    bool odd = false;
    const double faultsBefore = minorFaults();
    for (auto _ : state) {
        app->sizeCombobox1c->setEditText(odd ? QStringLiteral("127") : QStringLiteral("128"));
        odd = !odd;
        app->setPreview();
        benchmark::DoNotOptimize(app->displayview->myImage().image.constBits());
    }
    state.counters["faults"]
        = benchmark::Counter(minorFaults() - faultsBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreviewGlow1024Outline256ShadowRetyped)->Unit(benchmark::kMillisecond)->UseRealTime();

// The masked preview: cursor only, clipping on with a region in the middle of the screen.
void BM_PreviewClippedCursorOnly(benchmark::State &state)
{
    decorate(false, "48", "3", "8");
    app->startPButton1->setCurrentIndex(1);
    app->pointField1a->setText(QStringLiteral("400"));
    app->pointField1b->setText(QStringLiteral("300"));
    app->sizeField1a->setText(QStringLiteral("800"));
    app->sizeField1b->setText(QStringLiteral("500"));
    app->clipButton1->setChecked(true);
    refresh(state);
    app->clipButton1->setChecked(false);
}
BENCHMARK(BM_PreviewClippedCursorOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    platform::keepFrameMemory(); // as the application does at start
    toolkit::prepareQtThreadPool(); // likewise
    // A home of its own, so that no stored settings of the user are read or written.
    QTemporaryDir home;
    const QString data = home.path() + QStringLiteral("/.local/share");
    QDir().mkpath(data);
    QDir().mkpath(home.path() + QStringLiteral("/Documents"));
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home.path() + QStringLiteral("/Documents")).toLocal8Bit());

    QApplication application(argc, argv);
    AppDelegate delegate;
    if (!delegate.loadInterface().isEmpty())
        return 1;
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    if (delegate.introductionWindow)
        delegate.introductionWindow->hide();
    delegate.window->resize(1140, 800);
    delegate.window->show();
    QApplication::processEvents();
    app = &delegate;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
