// Encoding a full-HD screenshot in each of the six formats: time per encoding, and the file
// size as the "bytes" counter.
#include "toolkit/ImageWriter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// A desktop-like picture: a gradient, overlapping windows with title bars and text, and a
// photo-like patch of noise.
QImage screenshotLike(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(200, 120, 60));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator random(7);
    for (int i = 0; i < 8; ++i) {
        const QRect window(random.bounded(size.width() / 2), random.bounded(size.height() / 2),
                           size.width() / 3, size.height() / 3);
        painter.fillRect(window, QColor(240, 240, 240));
        painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 24)), QColor(60, 60, 70));
        painter.setPen(Qt::black);
        for (int line = 40; line < window.height() - 8; line += 16)
            painter.drawText(window.x() + 8, window.y() + line,
                             QStringLiteral("The quick brown fox jumps over the lazy dog 0123"));
    }
    painter.end();
    for (int y = size.height() * 2 / 3; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width() / 4; ++x)
            row[x] = qRgb(random.bounded(256), random.bounded(256), 90);
    }
    return image;
}

const QImage &screenshot()
{
    static const QImage image = screenshotLike({1920, 1080});
    return image;
}

void encode(benchmark::State &state, toolkit::ImageFormat format, double factor)
{
    const QImage &image = screenshot();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray data = toolkit::encodeImage(image, format, factor);
        benchmark::DoNotOptimize(data.constData());
        bytes = data.size();
    }
    state.counters["bytes"] = double(bytes);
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
    // Text needs a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
