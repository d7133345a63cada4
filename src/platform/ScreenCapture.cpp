/*
 * Copies the root window into a QImage, through shared memory where that works and by XGetImage
 * otherwise. capture() reads the root's current size and tries captureShared() while shmUsable
 * holds; a null picture from it sends the same call on to capturePlain(). Both paths end in
 * toQImage(), which turns the server's pixel layout into opaque ARGB. The Private object owns the
 * connection and the segment, which is rebuilt when the root's size changes.
 */
#include "platform/ScreenCapture.h"

#include "platform/FramePool.h"
#include "platform/Log.h"
#include "platform/XConnection.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform {

namespace {

struct ImageDestroy
{
    // XDestroyImage calls the image's own destroy function, so this one deleter serves both kinds:
    // for an XGetImage result it frees the pixels too.
    void operator()(XImage *image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDestroy>;

// Counts the zero bits below a channel mask: 0xff00 gives 8. A zero mask gives 0, since the loop
// tests the mask first and so cannot run forever.
int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// One channel of a pixel scaled to 0..255 (masks of 5, 6, 8 or 10 bits).
uint channel(unsigned long pixel, unsigned long mask, int shift)
{
    const unsigned long maximum = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    // Adding half the maximum rounds to the nearest value: a 5-bit 16 of 31 becomes (4080 + 15) /
    // 31 = 132. An empty mask has maximum 0 and would otherwise divide by zero.
    return maximum ? uint((value * 255 + maximum / 2) / maximum) : 0;
}

// True when a pixel can be read as one host quint32 of the form 0xXXRRGGBB. The byte order has to
// match as well as the masks, because the fast path never swaps bytes.
bool isNativeXrgb(const XImage &image)
{
    const bool hostLittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    return image.bits_per_pixel == 32 && image.red_mask == 0xff0000 && image.green_mask == 0xff00
        && image.blue_mask == 0xff && (image.byte_order == LSBFirst) == hostLittleEndian;
}

// The X image as an opaque premultiplied ARGB picture (the root window has no alpha).
QImage toQImage(XImage &image)
{
    const int width = image.width;
    const int height = image.height;
    // Every pixel is written below, so a kept frame's old pixels do not matter.
    QImage result = FramePool::shared().frame(QSize(width, height));
    if (result.isNull()) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("no memory for a %1 x %2 capture").arg(width).arg(height);
        return {};
    }
    if (isNativeXrgb(image)) {
        for (int y = 0; y < height; ++y) {
            const auto *source = reinterpret_cast<const quint32 *>(
                image.data + qsizetype(y) * image.bytes_per_line);
            // The top byte of such a pixel is padding with no defined value, so it is forced to
            // 255. At full alpha, premultiplied and plain colours are the same.
            auto *target = reinterpret_cast<quint32 *>(result.scanLine(y));
            for (int x = 0; x < width; ++x)
                target[x] = source[x] | 0xff000000u;
        }
        return result;
    }
    if (!image.red_mask || !image.green_mask || !image.blue_mask) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("cannot capture: the screen has no true-colour visual");
        return {};
    }
    const int redShift = shiftOf(image.red_mask);
    const int greenShift = shiftOf(image.green_mask);
    const int blueShift = shiftOf(image.blue_mask);
    for (int y = 0; y < height; ++y) {
        auto *target = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // XGetPixel deals with the image's depth and byte order, at the price of a call per
            // pixel.
            const unsigned long pixel = XGetPixel(&image, x, y);
            target[x] = qRgb(int(channel(pixel, image.red_mask, redShift)),
                             int(channel(pixel, image.green_mask, greenShift)),
                             int(channel(pixel, image.blue_mask, blueShift)));
        }
    }
    return result;
}

} // namespace

struct ScreenCapture::Private
{
    // Declared before shmImage and released after it; the destructor's body still needs the open
    // connection to detach the segment.
    x11::DisplayPtr display;
    bool shmUsable = false;
    XShmSegmentInfo segment {};
    // Set only while the segment is attached on both sides, so it also tells releaseSegment()
    // whether there is anything to undo.
    ImagePtr shmImage;
    bool lastUsedShm = false;

    ~Private() { releaseSegment(); }

    void releaseSegment()
    {
        if (!shmImage)
            return;
        // The order matters: the server is told to detach, XSync makes sure it has done so, and
        // only then is the memory unmapped here.
        XShmDetach(display.get(), &segment);
        XSync(display.get(), False);
        shmImage.reset(); // an image made by XShmCreateImage does not free the segment
        shmdt(segment.shmaddr);
        segment = {};
    }

    // A segment of the root's size, made or kept; false when shared memory cannot be used.
    bool prepareSegment(const XWindowAttributes &root)
    {
        if (shmImage && shmImage->width == root.width && shmImage->height == root.height)
            return true;
        releaseSegment();
        Display *dpy = display.get();
        ImagePtr image(XShmCreateImage(dpy, root.visual, uint(root.depth), ZPixmap, nullptr,
                                       &segment, uint(root.width), uint(root.height)));
        if (!image)
            return false;
        // bytes_per_line includes the row padding, so the size comes from the image and not from
        // width times pixel size.
        const size_t bytes = size_t(image->bytes_per_line) * size_t(image->height);
        segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment.shmid < 0)
            return false;
        segment.shmaddr = static_cast<char *>(shmat(segment.shmid, nullptr, 0));
        if (segment.shmaddr == reinterpret_cast<char *>(-1)) {
            shmctl(segment.shmid, IPC_RMID, nullptr);
            segment = {};
            return false;
        }
        image->data = segment.shmaddr;
        segment.readOnly = False;
        int error = 0;
        {
            // XShmAttach only queues a request; a refusal, such as from a server on another
            // machine, comes back later as a protocol error. The sync collects it before the
            // segment is relied on.
            x11::ErrorTrap trap(dpy);
            XShmAttach(dpy, &segment);
            error = trap.sync();
        }
        // Removed now, it disappears once both sides detach, even if we never get to.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (error) {
            shmdt(segment.shmaddr);
            segment = {};
            return false;
        }
        // Handed over only after every step has succeeded; on the earlier returns the local image
        // frees itself.
        shmImage = std::move(image);
        return true;
    }

    // Failing to get a segment turns shared memory off for this object's lifetime. A failed
    // XShmGetImage gives up only this picture, and the next capture tries again.
    QImage captureShared(const XWindowAttributes &root)
    {
        if (!prepareSegment(root)) {
            shmUsable = false; // a remote server, or no segment to be had: XGetImage from now on
            qCInfo(lcPlatform).noquote()
                << QStringLiteral("shared-memory capture unavailable, using XGetImage");
            return {};
        }
        Display *dpy = display.get();
        bool ok = false;
        {
            x11::ErrorTrap trap(dpy);
            ok = XShmGetImage(dpy, DefaultRootWindow(dpy), shmImage.get(), 0, 0, AllPlanes);
            // The sync comes first in the condition so that it runs even when XShmGetImage has
            // already returned false.
            ok = trap.sync() == 0 && ok;
        }
        if (!ok)
            return {};
        lastUsedShm = true;
        return toQImage(*shmImage);
    }

    QImage capturePlain(const XWindowAttributes &root)
    {
        Display *dpy = display.get();
        // Declared outside the trap's block so that the picture outlives the trap, which ends
        // before the conversion starts.
        ImagePtr image;
        {
            x11::ErrorTrap trap(dpy);
            image.reset(XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, uint(root.width),
                                  uint(root.height), AllPlanes, ZPixmap));
            if (trap.sync() != 0)
                image.reset();
        }
        if (!image) {
            qCWarning(lcPlatform).noquote()
                << QStringLiteral("cannot capture: the X server gave no image");
            return {};
        }
        lastUsedShm = false;
        return toQImage(*image);
    }
};

ScreenCapture::ScreenCapture(Transport transport) : d(std::make_unique<Private>())
{
    d->display = x11::openDisplay();
    if (!d->display)
        return;
    // With PlainRequests the extension is not even queried, and shmUsable stays false.
    d->shmUsable = transport == Transport::Automatic && XShmQueryExtension(d->display.get());
}

ScreenCapture::~ScreenCapture() = default;

bool ScreenCapture::isAvailable() const
{
    return bool(d->display);
}

bool ScreenCapture::usedSharedMemory() const
{
    return d->lastUsedShm;
}

QImage ScreenCapture::capture()
{
    if (!d->display) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("cannot capture: no X display");
        return {};
    }
    Display *dpy = d->display.get();
    XWindowAttributes root {};
    // The size is read anew for each capture, which is how a changed desktop reaches
    // prepareSegment().
    if (!XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &root) || root.width <= 0
        || root.height <= 0) {
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("cannot capture: the root window cannot be read");
        return {};
    }
    if (d->shmUsable) {
        QImage image = d->captureShared(root);
        if (!image.isNull())
            return image;
    }
    return d->capturePlain(root);
}

QImage captureDesktop()
{
    static ScreenCapture capture;
    return capture.capture();
}

} // namespace platform
