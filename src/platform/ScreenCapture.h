#pragma once

#include <QImage>
#include <memory>

// Capture of the whole virtual desktop (every screen), as the X server composes it, without the
// pointer.
namespace platform {

// Reads the root window of the X display. Keeps its connection and, where the server offers
// MIT-SHM, one shared-memory segment that is reused while the desktop keeps its size.
// Main thread only.
class ScreenCapture
{
public:
    enum class Transport {
        Automatic, // MIT-SHM where the server offers it, else XGetImage
        PlainRequests, // XGetImage only (how remote servers are read)
    };

    explicit ScreenCapture(Transport transport = Transport::Automatic);
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture &) = delete;
    ScreenCapture &operator=(const ScreenCapture &) = delete;

    // False when there is no X display.
    bool isAvailable() const;
    // The desktop at device pixels, opaque, as Format_ARGB32_Premultiplied. A null image (the
    // reason logged) when there is no display or the server gives no image.
    QImage capture();
    // Whether the last capture went through shared memory (for the benchmark and tests).
    bool usedSharedMemory() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The desktop through one capture object kept for the life of the process.
QImage captureDesktop();

} // namespace platform
