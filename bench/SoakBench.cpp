// A long session of shots: 1,000 whole-desktop shots in a row through the controller, as the
// take command saves them (cursor and glow drawn in), into a fresh folder. Resident memory after
// the last shot must stay within 10 % of that after the tenth, every file must decode whole
// (libpng, not the writer's Qt) and the 1,000 numbered names must all be there. Needs the 1920 x
// 1080 X display of scripts/test, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" build-ci/bench/soak_bench
#include "platform/FrameMemory.h"
#include "AppDelegate.h"
#include "capture/CaptureDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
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

void BM_ThousandShots(benchmark::State &state)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || screen != QSize(1920, 1080)) {
        state.SkipWithError("needs a 1920 x 1080 X display");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir folder;
        AppDelegate c;
        if (!folder.isValid() || !c.loadInterface().isEmpty()) {
            state.SkipWithError("the interface or the folder could not be made");
            return;
        }
        c.applicationWillFinishLaunching();
        c.applicationDidFinishLaunching();
        auto dialogs = std::make_shared<CountingDialogs>();
        c.installedCaptureDialogs = dialogs;

        // A fresh launch's options with the cursor and its glow drawn in, but no countdown and
        // no overwriting; PNG files.
        c.pathControl1->setText(folder.path());
        c.mouseButton1->setChecked(true);
        c.glowButton1->setChecked(true);
        c.fileField1->setText(QStringLiteral("shot"));
        c.delayButton1->setChecked(false);
        c.writeButton1->setChecked(false);
        c.clipButton1->setChecked(false);
        c.generalCheckbox04p->setChecked(true);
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
