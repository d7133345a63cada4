#include "toolkit/JpegEncoder.h"

#include "platform/Log.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// compress call, which holds no object with a destructor.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

void noOutput(j_common_ptr) { }

// The encoding proper; the output is malloc'ed by libjpeg's memory destination. False with the
// message set on failure.
bool compress(const QImage &image, int quality, unsigned char **out, unsigned long *size,
              ErrorManager &errors)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.output_message = noOutput;
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX; // QRgb in memory on a little-endian machine
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (quality >= kFullChromaQuality) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    const int dpmX = image.dotsPerMeterX(), dpmY = image.dotsPerMeterY();
    if (dpmX > 0 && dpmY > 0) {
        info.density_unit = 1; // dots an inch
        info.X_density = UINT16(std::lround(dpmX * 0.0254));
        info.Y_density = UINT16(std::lround(dpmY * 0.0254));
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray encodeJpeg(const QImage &source, int quality)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are handed over as BGRX bytes");
    if (source.isNull() || source.width() > JPEG_MAX_DIMENSION
        || source.height() > JPEG_MAX_DIMENSION) {
        platform::logMessage(QStringLiteral("JPEG: no picture, or one too large for the format"));
        return {};
    }
    const QImage image = source.format() == QImage::Format_RGB32
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    ErrorManager errors {};
    unsigned char *out = nullptr;
    unsigned long size = 0;
    const bool ok = compress(image, std::clamp(quality, 0, 100), &out, &size, errors);
    QByteArray data;
    if (ok)
        data = QByteArray(reinterpret_cast<const char *>(out), qsizetype(size));
    else
        platform::logMessage(QLatin1String("JPEG: ") + QLatin1String(errors.message));
    std::free(out);
    return data;
}

} // namespace toolkit
