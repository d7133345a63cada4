// Encoding the full-HD bench picture in each of the six formats: time per encoding, and the file
// size as the "bytes" counter.
#include "toolkit/ImageWriter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>

namespace {

// The bench picture: a desktop with a wallpaper, an editor window and the main window.
const QImage &screenshot()
{
    static const QImage image = QImage(QStringLiteral(POINTERSHOT_BENCH_PICTURE))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Peak signal-to-noise ratio of the decoded file against the picture, over R, G and B, in dB.
double psnr(const QImage &original, const QByteArray &file)
{
    const QImage decoded = QImage::fromData(file).convertToFormat(QImage::Format_RGB32);
    const QImage source = original.convertToFormat(QImage::Format_RGB32);
    if (decoded.size() != source.size())
        return 0;
    double squares = 0;
    for (int y = 0; y < source.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(decoded.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int dr = qRed(a[x]) - qRed(b[x]), dg = qGreen(a[x]) - qGreen(b[x]),
                      db = qBlue(a[x]) - qBlue(b[x]);
            squares += dr * dr + dg * dg + db * db;
        }
    }
    const double mean = squares / (3.0 * source.width() * source.height());
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

void encode(benchmark::State &state, toolkit::ImageFormat format, double factor)
{
    const QImage &image = screenshot();
    if (image.isNull()) {
        state.SkipWithError("the bench picture cannot be read");
        return;
    }
    QByteArray data;
    for (auto _ : state) {
        data = toolkit::encodeImage(image, format, factor);
        benchmark::DoNotOptimize(data.constData());
    }
    state.counters["bytes"] = double(data.size());
    state.counters["dB"] = psnr(image, data); // 99 for lossless
    state.counters["pixels/s"] = benchmark::Counter(double(image.width()) * image.height(),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK_CAPTURE(encode, bmp, toolkit::ImageFormat::Bmp, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, gif, toolkit::ImageFormat::Gif, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, jpeg_100, toolkit::ImageFormat::Jpeg, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, jpeg_50, toolkit::ImageFormat::Jpeg, 0.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, jpeg2000_lossless, toolkit::ImageFormat::Jpeg2000, 1.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, jpeg2000_50, toolkit::ImageFormat::Jpeg2000, 0.5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, png, toolkit::ImageFormat::Png, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode, tiff, toolkit::ImageFormat::Tiff, 1.0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Reading the picture needs a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
