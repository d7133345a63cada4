// The desktop capture that every preview refresh and every shot starts from. Needs an X
// display (e.g. xvfb-run -a -s "-screen 0 1920x1080x24").
#include "platform/ScreenCapture.h"

#include <benchmark/benchmark.h>

namespace {

void capture(benchmark::State &state, platform::ScreenCapture::Transport transport)
{
    platform::ScreenCapture screen(transport);
    if (!screen.isAvailable()) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        QImage image = screen.capture();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_CaptureSharedMemory(benchmark::State &state)
{
    capture(state, platform::ScreenCapture::Transport::Automatic);
}
BENCHMARK(BM_CaptureSharedMemory)->Unit(benchmark::kMillisecond);

void BM_CapturePlainRequests(benchmark::State &state)
{
    capture(state, platform::ScreenCapture::Transport::PlainRequests);
}
BENCHMARK(BM_CapturePlainRequests)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
