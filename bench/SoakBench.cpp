// A long session of shots: 1,000 whole-desktop shots in a row through the controller, as the
// take command saves them (cursor and glow drawn in), into a fresh folder. Resident memory after
// the last shot must stay within 10 % of that after the tenth, every file must decode whole
// (libpng, not the writer's Qt) and the 1,000 numbered names must all be there.
// And six shots at 4x (three PNG, three JPEG) followed by 15 s of idle event loop: resident memory
// after the start, after the shots and after the idle time; the idle figure must be within
// 100 MiB of the start's. Each in a process of its own (--benchmark_filter=ThousandShots or
// =LargeShotsThenIdle). Needs the 1920 x 1080 X display of scripts/test, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" build-ci/bench/soak_bench
#include "AppDelegate.h"
#include "capture/CaptureDialogs.h"
#include "platform/FrameMemory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int shotCount = 1000;
constexpr int baselineShot = 10;

// No panel may come up in the middle of the run: warnings are counted instead.
class CountingDialogs : public capture::CaptureDialogs
{
public:
    int warnings = 0;
    void print(QWidget *, QPrinter &, QTextEdit &) override { }
    void warn(QWidget *, const QString &) override { ++warnings; }
    std::optional<QString> chooseFileToOpen(QWidget *, const QString &, const QString &,
                                            const QString &, const QStringList &) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseFileToSave(QWidget *, const QString &, const QString &,
                                            const QString &, const QString &,
                                            const QString &) override
    {
        return std::nullopt;
    }
};

// The resident set of this process in bytes.
double residentBytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The size of a PNG file that libpng decodes to its last row; 0 x 0 when it does not.
QSize decodedPngSize(const QString &path)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, QFile::encodeName(path).constData()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    const QSize size(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    return size;
}

bool onTheBenchDisplay(benchmark::State &state)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen == QSize(1920, 1080))
        return true;
    state.SkipWithError("needs a 1920 x 1080 X display");
    return false;
}

// A fresh launch of the controller with the cursor and its glow drawn in, but no countdown and
// no overwriting, shots going into the folder.
bool launched(AppDelegate &c, const QString &folder, std::shared_ptr<CountingDialogs> dialogs)
{
    if (!c.loadInterface().isEmpty())
        return false;
    c.applicationWillFinishLaunching();
    c.applicationDidFinishLaunching();
    c.installedCaptureDialogs = std::move(dialogs);
    c.pathControl1->setText(folder);
    c.mouseButton1->setChecked(true);
    c.glowButton1->setChecked(true);
    c.fileField1->setText(QStringLiteral("shot"));
    c.delayButton1->setChecked(false);
    c.writeButton1->setChecked(false);
    c.clipButton1->setChecked(false);
    c.generalCheckbox04p->setChecked(true);
    return true;
}

void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void BM_ThousandShots(benchmark::State &state)
{
    if (!onTheBenchDisplay(state))
        return;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (auto _ : state) {
        QTemporaryDir folder;
        AppDelegate c;
        auto dialogs = std::make_shared<CountingDialogs>();
        if (!folder.isValid() || !launched(c, folder.path(), dialogs)) {
            state.SkipWithError("the interface or the folder could not be made");
            return;
        }
        c.formatPButton1->setCurrentIndex(4);
        c.scalePButton1->setCurrentIndex(0);

        double baseline = 0;
        for (int shot = 1; shot <= shotCount; ++shot) {
            c.saveScreenshot();
            QCoreApplication::processEvents();
            if (shot == baselineShot)
                baseline = residentBytes();
        }
        const double last = residentBytes();

        state.PauseTiming();
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        int whole = 0;
        for (const QString &file : files)
            whole += decodedPngSize(folder.filePath(file)) == screen ? 1 : 0;
        QSet<QString> expected;
        for (int n = 1; n <= shotCount; ++n)
            expected.insert(QStringLiteral("shot_%1.png").arg(n, 3, 10, QLatin1Char('0')));
        const bool allNamed = QSet<QString>(files.cbegin(), files.cend()) == expected;
        state.ResumeTiming();

        const double growth = (last - baseline) / baseline * 100;
        state.counters["rss_shot10_MiB"] = baseline / (1 << 20);
        state.counters["rss_shot1000_MiB"] = last / (1 << 20);
        state.counters["rss_growth_pct"] = growth;
        state.counters["files"] = double(files.size());
        state.counters["decoded_whole"] = whole;
        state.counters["warnings"] = dialogs->warnings;
        if (growth > 10)
            state.SkipWithError("resident memory grew by more than 10 %");
        else if (whole != shotCount || !allNamed)
            state.SkipWithError("a shot is missing, damaged or misnamed");
    }
}
BENCHMARK(BM_ThousandShots)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_LargeShotsThenIdle(benchmark::State &state)
{
    if (!onTheBenchDisplay(state))
        return;
    constexpr int pngIndex = 4, jpegIndex = 2, scale4xIndex = 3;
    constexpr double mib = 1 << 20;
    for (auto _ : state) {
        QTemporaryDir folder;
        AppDelegate c;
        auto dialogs = std::make_shared<CountingDialogs>();
        if (!folder.isValid() || !launched(c, folder.path(), dialogs)) {
            state.SkipWithError("the interface or the folder could not be made");
            return;
        }
        c.scalePButton1->setCurrentIndex(scale4xIndex);
        // The start-up's previews, and the idle time after them, as in the application.
        c.setPreview();
        runEventsFor(5000);
        const double start = residentBytes();

        for (const int format : {pngIndex, pngIndex, pngIndex, jpegIndex, jpegIndex, jpegIndex}) {
            c.formatPButton1->setCurrentIndex(format);
            c.saveScreenshot();
            QCoreApplication::processEvents();
        }
        const double shots = residentBytes();
        state.PauseTiming();
        runEventsFor(15000);
        state.ResumeTiming();
        const double idle = residentBytes();

        const int files = int(QDir(folder.path()).entryList(QDir::Files).size());
        state.counters["rss_start_MiB"] = start / mib;
        state.counters["rss_after_shots_MiB"] = shots / mib;
        state.counters["rss_idle_15s_MiB"] = idle / mib;
        state.counters["idle_over_start_MiB"] = (idle - start) / mib;
        state.counters["files"] = files;
        // Also when the run fails, which shows no counters.
        std::printf("resident: %.1f MiB after the start, %.1f MiB after the shots, %.1f MiB idle "
                    "15 s later\n",
                    start / mib, shots / mib, idle / mib);
        if (files != 6 || dialogs->warnings != 0)
            state.SkipWithError("a shot is missing");
        else if (idle - start > 100 * mib)
            state.SkipWithError("idle, the process holds more than 100 MiB over its start");
    }
}
BENCHMARK(BM_LargeShotsThenIdle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    platform::keepFrameMemory(); // as the application does at start
    // A private home, so the run neither reads nor changes the user's settings.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QDir().mkpath(home.path() + QStringLiteral("/.local/share"));
    QDir().mkpath(home.path() + QStringLiteral("/Documents"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PointerShot"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
