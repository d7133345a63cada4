/*
 * Turns a picture in memory into the bytes of one of six file formats and puts them on disk.
 * Control runs from writeImageFile, which checks the code, the picture and its size, through
 * encodeImage to encodeAs, which picks the encoder and first brings the pixels to the layout it
 * needs. BMP and TIFF go through Qt's writer, the others through the toolkit's encoders. An empty
 * byte array means failure at each of these stages, with the reason, where there is one, carried
 * beside it in a string. No state is kept between calls.
 */
#include "toolkit/ImageWriter.h"

#include "platform/Log.h"
#include "toolkit/GifEncoder.h"
#include "toolkit/Jpeg2000.h"
#include "toolkit/JpegEncoder.h"
#include "toolkit/PictureOps.h"
#include "toolkit/PngEncoder.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Opaque pictures go to the encoders without an alpha channel, which keeps files smaller.
QImage forAlphaFormat(const QImage &image)
{
    return hasTransparency(image) ? image.convertToFormat(QImage::Format_ARGB32)
                                  : image.convertToFormat(QImage::Format_RGB32);
}

// The picture's pixels as opaque RGB32 without a copy where they already are: an opaque
// premultiplied pixel has the same bytes. The view over them keeps the picture's density, which
// a new QImage would set to Qt's default.
QImage opaqueRgb(const QImage &image)
{
    // Both callers come here only after hasTransparency said no; with alpha below 255, relabelling
    // the bytes as RGB32 would give wrong colours.
    if (image.format() != QImage::Format_ARGB32_Premultiplied
        && image.format() != QImage::Format_ARGB32)
        return image.convertToFormat(QImage::Format_RGB32);
    // The view borrows the pixels and does not keep them alive, so image must outlive it; both
    // callers use it up within one expression. The row stride is passed on because rows may be
    // longer than width x 4 bytes.
    QImage view(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                QImage::Format_RGB32);
    view.setDotsPerMeterX(image.dotsPerMeterX());
    view.setDotsPerMeterY(image.dotsPerMeterY());
    return view;
}

QByteArray encodePicturePng(const QImage &image)
{
    if (hasTransparency(image))
        return encodePng(image.convertToFormat(QImage::Format_ARGB32), true);
    return encodePng(opaqueRgb(image), false);
}

// A negative quality or compression leaves the format handler's own default in place. Bytes
// already in the buffer when a write fails are dropped, so a caller never gets half a file.
QByteArray encodeWithQt(const QImage &image, const char *format, int quality, int compression,
                        QString *error)
{
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (compression >= 0)
        writer.setCompression(compression);
    if (!writer.write(image)) {
        if (error)
            *error = QString::fromLatin1(format).toUpper() + QLatin1String(": ")
                + writer.errorString();
        return {};
    }
    return data;
}

double clampedFactor(double factor)
{
    // NaN has to be caught first: it compares false with both bounds, so std::clamp would hand it
    // back unchanged. It counts as the best quality, while infinities clamp to 0 or 1.
    if (std::isnan(factor))
        return 1.0;
    return std::clamp(factor, 0.0, 1.0);
}

} // namespace

std::optional<ImageFormat> formatForCode(qint64 code)
{
    // The enumerators fill 1..6 without a gap, so each code that passes casts to a named format.
    if (code < 1 || code > 6)
        return {};
    return ImageFormat(code);
}

QString extensionForFormat(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Bmp:
        return QStringLiteral("bmp");
    case ImageFormat::Gif:
        return QStringLiteral("gif");
    case ImageFormat::Jpeg:
        return QStringLiteral("jpg");
    case ImageFormat::Jpeg2000:
        return QStringLiteral("jp2");
    case ImageFormat::Png:
        return QStringLiteral("png");
    case ImageFormat::Tiff:
        return QStringLiteral("tif");
    }
    return {};
}

int jpegQuality(double factor)
{
    // Clamping comes before scaling, so 1.7 gives 100 and -0.2 gives 0; 0.956 becomes 95.6 and
    // rounds to 96.
    return int(std::lround(clampedFactor(factor) * 100));
}

namespace {

QByteArray encodeAs(const QImage &image, ImageFormat format, double factor, QString *error)
{
    if (image.isNull())
        return {};
    switch (format) {
    case ImageFormat::Bmp:
        return encodeWithQt(image.convertToFormat(QImage::Format_RGB32), "bmp", -1, -1, error);
    case ImageFormat::Gif:
        return encodeGif(image, error);
    case ImageFormat::Jpeg:
        // Only an opaque picture can be read in place; one with transparency needs a real
        // conversion to lose its alpha.
        return encodeJpeg(hasTransparency(image) ? image.convertToFormat(QImage::Format_RGB32)
                                                 : opaqueRgb(image),
                          jpegQuality(factor));
    case ImageFormat::Jpeg2000:
        // A NaN factor arrives here as 1 and so is encoded losslessly.
        return encodeJpeg2000(image, clampedFactor(factor));
    case ImageFormat::Png:
        return encodePicturePng(image);
    case ImageFormat::Tiff:
        // Compression 1 is LZW: lossless, and far smaller than raw pixels for screenshots.
        return encodeWithQt(forAlphaFormat(image), "tiff", -1, 1, error);
    }
    return {};
}

} // namespace

QByteArray encodeImage(const QImage &image, ImageFormat format, double factor, QString *error)
{
    QString why;
    // The reason is collected locally even when the caller passed no string, so that it can be
    // logged below. A caller's string is overwritten on success too, with an empty one.
    QByteArray data = encodeAs(image, format, factor, &why);
    // A caller that asks for the reason reports it; for any other the failure is logged here, so
    // no encoding fails unseen.
    if (error)
        *error = why;
    else if (data.isEmpty() && !why.isEmpty())
        qCWarning(platform::lcToolkit).noquote() << why;
    return data;
}

namespace {

bool fitsFormat(QSize size, ImageFormat format)
{
    // The limits are inclusive: a side of exactly jpegMaxSide passes, matching the test in
    // encodeJpeg.
    switch (format) {
    case ImageFormat::Gif:
        return size.width() <= gifMaxSide && size.height() <= gifMaxSide;
    case ImageFormat::Jpeg:
        return size.width() <= jpegMaxSide && size.height() <= jpegMaxSide;
    case ImageFormat::Bmp:
    case ImageFormat::Jpeg2000:
    case ImageFormat::Png:
    case ImageFormat::Tiff:
        break;
    }
    return true;
}

} // namespace

platform::WriteResult writeImageFile(const Picture &picture, const QString &path, qint64 code,
                                     double factor, const platform::PlaceFile &place)
{
    using platform::WriteFailure;
    using platform::WriteResult;
    // Every outcome leaves through this lambda, so the one log statement after it covers each kind
    // of failure.
    const WriteResult result = [&] {
        const std::optional<ImageFormat> format = formatForCode(code);
        if (!format)
            return WriteResult::failed(WriteFailure::EncoderFailed,
                                       QLatin1String("no image format has the code ")
                                           + QString::number(code));
        if (picture.isNull())
            return WriteResult::failed(WriteFailure::EncoderFailed, QStringLiteral("no picture"));
        const QSize size = picture.image.size();
        // Checked before encoding, so an oversized picture is reported as PictureTooLarge with its
        // dimensions and not as a general encoder failure.
        if (!fitsFormat(size, *format))
            return WriteResult::failed(
                WriteFailure::PictureTooLarge,
                QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height()));
        QString why;
        // Passing a string here keeps encodeImage from logging the reason, which would otherwise
        // appear twice.
        const QByteArray data = encodeImage(picture.image, *format, factor, &why);
        // Returning here means a failed encoding never reaches the write, and a file already at
        // the path stays as it was.
        if (data.isEmpty())
            return WriteResult::failed(WriteFailure::EncoderFailed, why);
        return platform::writeWholeFile(path, data, place);
    }();
    if (!result)
        qCWarning(platform::lcToolkit).noquote()
            << QStringLiteral("Could not write %1: %2").arg(path, platform::describe(result));
    return result;
}

} // namespace toolkit
