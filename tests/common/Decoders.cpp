/*
 * Decodes image files with separate libraries and outside programs into QImage, and writes small
 * TIFF and GIF files. The library readers hand each C handle to a unique_ptr as soon as it is
 * open, so the early returns release it. The PIL and djpeg readers start a process through
 * runProgram, which collects its output, and check the number of bytes before copying pixels.
 * Readers report failure by an empty result, writers by false.
 */
#include "Decoders.h"

#include <gif_lib.h>
#include <openjpeg.h>
#include <tiffio.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstring>
#include <memory>
#include <vector>

namespace decoders {

QImage withQt(const QString &path)
{
    // A failed load gives a null image, which stays null through the conversion. ARGB32 holds
    // straight alpha, the form the other ARGB32 readers return too.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

QImage withGiflib(const QString &path)
{
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif)
        return {};
    // DGifCloseFile takes a second argument, so the lambda adapts it to the one-argument call a
    // deleter gets.
    const auto close = [](GifFileType *g) { DGifCloseFile(g, nullptr); };
    std::unique_ptr<GifFileType, decltype(close)> owner(gif, close);
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1)
        return {};
    // The first frame's own colour table comes before the file's global one; a GIF may have
    // neither, and then there are no colours to show.
    const SavedImage &frame = gif->SavedImages[0];
    const ColorMapObject *map
        = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (!map)
        return {};
    GraphicsControlBlock control {};
    // Set before the call below, which leaves the block alone when the frame has no control
    // extension. A plain zero here would make colour index 0 transparent.
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, 0, &control);
    QImage image(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    // The canvas has the logical screen's size, and a frame may cover only part of it; the rest
    // stays transparent.
    image.fill(Qt::transparent);
    for (int y = 0; y < frame.ImageDesc.Height; ++y) {
        for (int x = 0; x < frame.ImageDesc.Width; ++x) {
            const int index = frame.RasterBits[y * frame.ImageDesc.Width + x];
            // Pixels of the transparent index, or of an index outside the table, keep the
            // transparent fill.
            if (index == control.TransparentColor || index >= map->ColorCount)
                continue;
            const GifColorType &c = map->Colors[index];
            // The frame's offset moves its pixels on the screen: with Left 5 and Top 3, frame
            // pixel (0, 0) lands at (5, 3).
            image.setPixel(frame.ImageDesc.Left + x, frame.ImageDesc.Top + y,
                           qRgb(c.Red, c.Green, c.Blue));
        }
    }
    return image;
}

QImage withOpenJpeg(const QString &path)
{
    opj_stream_t *stream
        = opj_stream_create_default_file_stream(QFile::encodeName(path).constData(), OPJ_TRUE);
    if (!stream)
        return {};
    std::unique_ptr<opj_stream_t, void (*)(opj_stream_t *)> streamOwner(stream, opj_stream_destroy);
    std::unique_ptr<opj_codec_t, void (*)(opj_codec_t *)> codec(
        opj_create_decompress(OPJ_CODEC_JP2), opj_destroy_codec);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(codec.get(), &parameters))
        return {};
    opj_image_t *raw = nullptr;
    if (!opj_read_header(stream, codec.get(), &raw))
        return {};
    std::unique_ptr<opj_image_t, void (*)(opj_image_t *)> image(raw, opj_image_destroy);
    if (!opj_decode(codec.get(), stream, raw) || !opj_end_decompress(codec.get(), stream))
        return {};
    const int w = int(raw->comps[0].w), h = int(raw->comps[0].h);
    // A fourth component counts as alpha only if the file marks it so; otherwise the picture comes
    // out opaque.
    const bool alpha = raw->numcomps == 4 && raw->comps[3].alpha;
    QImage result(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Samples lie row after row in each component: at width 10, pixel (3, 2) is sample 23.
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            result.setPixel(x, y,
                            qRgba(raw->comps[0].data[i], raw->comps[1].data[i],
                                  raw->comps[2].data[i], alpha ? raw->comps[3].data[i] : 255));
        }
    }
    return result;
}

QImage withLibtiff(const QString &path)
{
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return {};
    std::unique_ptr<TIFF, void (*)(TIFF *)> owner(tiff, TIFFClose);
    uint32_t w = 0, h = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
    // Widening the width first makes the product a size_t, not a 32-bit one.
    std::vector<uint32_t> raster(size_t(w) * h);
    // The plain TIFFReadRGBAImage puts the bottom row first; asking for the top left makes raster
    // row 0 the picture's top row.
    if (!TIFFReadRGBAImageOriented(tiff, w, h, raster.data(), ORIENTATION_TOPLEFT, 0))
        return {};
    // The RGBA interface hands out associated (premultiplied) alpha.
    QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            // libtiff packs red in the lowest byte, while QRgb has blue there, so the channels are
            // taken out and packed again.
            const uint32_t p = raster[size_t(y) * w + x];
            image.setPixel(int(x), int(y),
                           qRgba(TIFFGetR(p), TIFFGetG(p), TIFFGetB(p), TIFFGetA(p)));
        }
    }
    // Converting divides the colours by alpha: a premultiplied red of 100 at alpha 100 becomes
    // 255.
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeTiffPages(const QString &path, const QList<QSize> &pages)
{
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tiff)
        return false;
    std::unique_ptr<TIFF, void (*)(TIFF *)> owner(tiff, TIFFClose);
    // TIFFWriteDirectory ends a page and starts an empty directory, so the tags have to be set
    // again for each page. An empty list writes no page and still returns true.
    for (const QSize &page : pages) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(page.width()));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(page.height()));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        // As many rows a strip as the page has: the whole page is one strip.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(page.height()));
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        // One grey row serves for all lines of the page.
        std::vector<unsigned char> row(size_t(page.width()), 128);
        for (int y = 0; y < page.height(); ++y) {
            if (TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) < 0)
                return false;
        }
        if (!TIFFWriteDirectory(tiff))
            return false;
    }
    return true;
}

bool writeGifFrames(const QString &path, QSize size, int frames)
{
    int error = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    GifColorType colours[2] = {{0, 0, 0}, {255, 255, 255}};
    ColorMapObject *map = GifMakeMapObject(2, colours);
    // Control extensions belong to GIF89, and the version must be chosen before the screen
    // descriptor writes the header.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 1, 0, map) == GIF_OK;
    // Index 1 is the white entry of the table, so the frames are all white.
    std::vector<GifPixelType> row(size_t(size.width()), 1);
    for (int f = 0; ok && f < frames; ++f) {
        const GifByteType control[4] = {0, 10, 0, 0};
        // A control extension applies to the image that follows it, so it is written ahead of each
        // frame's descriptor. From the first failure on, ok skips the remaining writes.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK
            && EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < size.height(); ++y)
            ok = EGifPutLine(gif, row.data(), size.width()) == GIF_OK;
    }
    // giflib made its own copy of the table for the screen descriptor, so this one is freed here.
    GifFreeMapObject(map);
    // Closing stands first in the expression so that it runs after a failed write too; it also
    // releases the handle.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

Run runProgram(const QString &program, const QStringList &arguments)
{
    Run run;
    QProcess process;
    process.start(program, arguments);
    // A program that does not start leaves the defaults: started false and exit code -1.
    if (!process.waitForStarted(10000))
        return run;
    // The program sees the end of its input at once, so one that reads standard input does not
    // wait for more.
    process.closeWriteChannel();
    run.started = true;
    // Read as it comes: a decoded full-HD picture is larger than a pipe holds.
    while (!process.waitForFinished(100) && process.state() != QProcess::NotRunning)
        run.out += process.readAllStandardOutput();
    // Takes what arrived between the loop's last read and the end. The loop tests the state as
    // well because waitForFinished also returns false for a process that has already ended.
    run.out += process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    // A crash has no meaningful exit code and counts as -1, so callers testing for 0 see it as a
    // failure.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

QString pythonWithPil()
{
    // Debian's python3-pil belongs to the system's python3, which another python3 on PATH may
    // hide.
    QStringList candidates {QStringLiteral("/usr/bin/python3")};
    candidates << QStandardPaths::findExecutable(QStringLiteral("python3"));
    for (const QString &python : candidates) {
        // The import itself is the test: exit code 0 means that this interpreter has PIL. An empty
        // entry, from a PATH without python3, is passed over. Nothing is remembered, so each call
        // starts the processes again.
        if (!python.isEmpty() && QFile::exists(python)
            && runProgram(python, {QStringLiteral("-c"), QStringLiteral("import PIL")}).exitCode
                == 0)
            return python;
    }
    return {};
}

std::optional<QSizeF> densityWithPil(const QString &path)
{
    // With no suitable python3 the program name is empty, the start fails and the exit code of -1
    // leads to the empty result.
    const Run run = runProgram(pythonWithPil(),
                               {QStringLiteral("-c"),
                                QStringLiteral("import sys\n"
                                               "from PIL import Image\n"
                                               "d = Image.open(sys.argv[1]).info.get('dpi')\n"
                                               "print('%r %r' % tuple(d) if d else 'none')\n"),
                                path});
    // A density prints as two words, such as "72 72"; "none" is one word and so gives nothing.
    const QList<QByteArray> words = run.out.trimmed().split(' ');
    if (run.exitCode != 0 || words.size() != 2)
        return {};
    bool xOk = false, yOk = false;
    const QSizeF density(words[0].toDouble(&xOk), words[1].toDouble(&yOk));
    if (!xOk || !yOk)
        return {};
    return density;
}

QImage withPil(const QString &path)
{
    const Run run = runProgram(
        pythonWithPil(),
        {QStringLiteral("-c"),
         QStringLiteral("import sys\n"
                        "from PIL import Image\n"
                        "im = Image.open(sys.argv[1]).convert('RGBA')\n"
                        "sys.stdout.buffer.write(b'%d %d\\n' % im.size + im.tobytes())\n"),
         path});
    // The first newline ends the "width height" header; later ones may be pixel bytes.
    const qsizetype newline = run.out.indexOf('\n');
    if (run.exitCode != 0 || newline < 0)
        return {};
    const QList<QByteArray> size = run.out.left(newline).split(' ');
    if (size.size() != 2)
        return {};
    const int w = size[0].toInt(), h = size[1].toInt();
    // The rest must be exactly four bytes a pixel: a picture of 3 by 2 needs 24. Anything shorter
    // or longer is refused before the copy.
    if (w <= 0 || h <= 0 || run.out.size() - newline - 1 != qsizetype(w) * h * 4)
        return {};
    // This format's bytes are red, green, blue, alpha in memory on any machine, the order PIL
    // writes.
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), run.out.constData() + newline + 1 + qsizetype(y) * w * 4,
                    size_t(w) * 4);
    return image.convertToFormat(QImage::Format_ARGB32);
}

Run djpegStrict(const QString &path, QImage *decoded)
{
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    // When djpeg is not on the PATH the bare name is tried, and the returned Run tells whether it
    // started.
    Run run = runProgram(djpeg.isEmpty() ? QStringLiteral("djpeg") : djpeg,
                         {QStringLiteral("-strict"), QStringLiteral("-ppm"), path});
    // Binary PPM: "P6", width, height, maximum, one white space, then RGB triplets.
    const QList<QByteArray> fields = run.out.left(64).simplified().split(' ');
    // The picture is optional, and decoded is left untouched unless the header and the amount of
    // data fit.
    if (decoded && fields.size() >= 4 && fields[0] == "P6" && fields[3].startsWith("255")) {
        const int w = fields[1].toInt(), h = fields[2].toInt();
        const qsizetype pixels = qsizetype(w) * h * 3;
        if (w > 0 && h > 0 && run.out.size() >= pixels) {
            // The pixels are counted back from the end, so the header's length need not be known:
            // a picture of 4 by 2 is the last 24 bytes.
            const char *at = run.out.constData() + run.out.size() - pixels;
            // Rows are copied singly because QImage pads them to four bytes: 5 pixels take 15
            // bytes in the PPM and 16 in the image.
            QImage image(w, h, QImage::Format_RGB888);
            for (int y = 0; y < h; ++y)
                std::memcpy(image.scanLine(y), at + qsizetype(y) * w * 3, size_t(w) * 3);
            *decoded = image.convertToFormat(QImage::Format_RGB32);
        }
    }
    return run;
}

} // namespace decoders
