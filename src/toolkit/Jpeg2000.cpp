/*
 * Encodes and decodes JPEG 2000 pictures with OpenJPEG, working on byte arrays in memory. A Buffer
 * stands in for the file: makeStream connects it to OpenJPEG through the read, write, skip and
 * seek callbacks, so it must outlive its stream. Encoding copies the pixels into component planes,
 * compresses them to a JP2 file and lets withResolution add the density afterwards. Decoding goes
 * through HeaderReader, which reads just the header, so that size limits are checked before any
 * samples are decoded; jpeg2000Size stops there. Failures come back as an empty array, a null
 * image or no size.
 */
#include "toolkit/Jpeg2000.h"

#include "platform/Log.h"
#include "toolkit/PictureLimits.h"
#include "toolkit/PictureOps.h"
#include "toolkit/WorkerPool.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace toolkit {

namespace {

// These deleters let unique_ptr release OpenJPEG's objects on every early return. unique_ptr does
// not call them for a null pointer.
struct CodecDeleter
{
    void operator()(opj_codec_t *codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter
{
    void operator()(opj_stream_t *stream) const { opj_stream_destroy(stream); }
};
struct ImageDeleter
{
    void operator()(opj_image_t *image) const { opj_image_destroy(image); }
};
using Codec = std::unique_ptr<opj_codec_t, CodecDeleter>;
using Stream = std::unique_ptr<opj_stream_t, StreamDeleter>;
using Image = std::unique_ptr<opj_image_t, ImageDeleter>;

// A growable byte buffer that OpenJPEG reads from or writes into, with seeking (the JP2 writer
// goes back to fill in box lengths).
struct Buffer
{
    QByteArray data;
    qint64 position = 0;
};

// Copies what is left when fewer bytes remain than asked for: at position 90 of 100, a request for
// 64 gives 10, and the next call reports the end.
OPJ_SIZE_T readBuffer(void *into, OPJ_SIZE_T count, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    const qint64 left = buffer->data.size() - buffer->position;
    // OPJ_SIZE_T(-1) is OpenJPEG's end-of-stream value. The test also covers a position that a
    // skip or seek has moved past the end, where left is negative.
    if (left <= 0)
        return OPJ_SIZE_T(-1);
    const qint64 n = std::min<qint64>(left, qint64(count));
    std::memcpy(into, buffer->data.constData() + buffer->position, size_t(n));
    buffer->position += n;
    return OPJ_SIZE_T(n);
}

OPJ_SIZE_T writeBuffer(void *from, OPJ_SIZE_T count, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    const qint64 end = buffer->position + qint64(count);
    // Writing inside the existing data overwrites it without growing the array. Beyond it, with 10
    // bytes held and 4 written at position 14, the array grows to 18 and bytes 10 to 13 are
    // zeroed.
    if (end > buffer->data.size()) {
        // A skip beyond the end leaves a gap: it reads as zeros, not as stale memory.
        const qint64 old = buffer->data.size();
        buffer->data.resize(end);
        if (buffer->position > old)
            std::memset(buffer->data.data() + old, 0, size_t(buffer->position - old));
    }
    std::memcpy(buffer->data.data() + buffer->position, from, count);
    buffer->position = end;
    return count;
}

// Moves relative to the current position and returns the distance moved, or -1 for a target before
// the start. A target past the end is accepted: writeBuffer fills the gap and readBuffer reports
// the end.
OPJ_OFF_T skipBuffer(OPJ_OFF_T offset, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    const qint64 target = buffer->position + offset;
    if (target < 0)
        return -1;
    buffer->position = target;
    return offset;
}

// Unlike skipBuffer, the offset counts from the start of the data.
OPJ_BOOL seekBuffer(OPJ_OFF_T offset, void *user)
{
    auto *buffer = static_cast<Buffer *>(user);
    if (offset < 0)
        return OPJ_FALSE;
    buffer->position = offset;
    return OPJ_TRUE;
}

Stream makeStream(Buffer *buffer, bool input)
{
    Stream stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, input ? OPJ_TRUE : OPJ_FALSE));
    if (!stream)
        return {};
    // The null free function leaves the buffer with its owner; destroying the stream does not
    // touch it.
    opj_stream_set_user_data(stream.get(), buffer, nullptr);
    if (input) {
        // OpenJPEG cannot ask the callbacks for a length, so it is told here and can work out how
        // many bytes remain.
        opj_stream_set_user_data_length(stream.get(), OPJ_UINT64(buffer->data.size()));
        opj_stream_set_read_function(stream.get(), readBuffer);
    } else {
        opj_stream_set_write_function(stream.get(), writeBuffer);
    }
    opj_stream_set_skip_function(stream.get(), skipBuffer);
    opj_stream_set_seek_function(stream.get(), seekBuffer);
    return stream;
}

void logError(const char *message, void *)
{
    qCWarning(platform::lcToolkit).noquote()
        << QLatin1String("JPEG 2000: ") + QString::fromUtf8(message).trimmed();
}

void ignoreMessage(const char *, void *) { }

// Warnings and progress notes are dropped; only errors reach the log.
void quietHandlers(opj_codec_t *codec)
{
    opj_set_error_handler(codec, logError, nullptr);
    opj_set_warning_handler(codec, ignoreMessage, nullptr);
    opj_set_info_handler(codec, ignoreMessage, nullptr);
}

const unsigned char kJp2Signature[] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20};
const unsigned char kCodestreamSignature[] = {0xFF, 0x4F, 0xFF, 0x51};

bool startsWith(const QByteArray &data, const unsigned char *signature, size_t length)
{
    // The length is compared first, so memcmp never reads past the end of short data.
    return size_t(data.size()) >= length && std::memcmp(data.constData(), signature, length) == 0;
}

Codec decoderFor(const QByteArray &data)
{
    // Data without the JP2 signature is taken for a bare codestream. HeaderReader calls this only
    // after isJpeg2000 has accepted the data, so one of the two fits.
    const OPJ_CODEC_FORMAT format
        = startsWith(data, kJp2Signature, sizeof kJp2Signature) ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K;
    Codec codec(opj_create_decompress(format));
    if (!codec)
        return {};
    quietHandlers(codec.get());
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(codec.get(), &parameters))
        return {};
    return codec;
}

// Gives one component's value at a picture pixel, scaled to 0..255. The component must have
// samples, a width and height of at least 1 and a precision of 1 to 31 bits; decodeJpeg2000 checks
// this once before its pixel loop.
int sampleAt(const opj_image_comp_t &component, int x, int y)
{
    // A component may be stored at reduced resolution: with dx 2, pixels 4 and 5 both read column
    // 2. The clamp to the last column keeps the index inside the plane when the division lands
    // beyond it.
    const int cx
        = std::min<int>(int(x / std::max<OPJ_UINT32>(component.dx, 1)), int(component.w) - 1);
    const int cy
        = std::min<int>(int(y / std::max<OPJ_UINT32>(component.dy, 1)), int(component.h) - 1);
    int value = component.data[size_t(cy) * component.w + size_t(cx)];
    // Signed samples are centred on zero, so half the range is added: with 8 bits, -128 becomes 0
    // and 127 becomes 255.
    if (component.sgnd)
        value += 1 << (component.prec - 1);
    // Deep samples lose their low bits, so 12-bit 4095 becomes 255. Shallow ones are stretched so
    // that their maximum reaches 255: with 4 bits, 15 gives 255 and 7 gives 119.
    if (component.prec > 8)
        value >>= component.prec - 8;
    else if (component.prec < 8)
        value = value * 255 / ((1 << component.prec) - 1);
    return std::clamp(value, 0, 255);
}

void putBigEndian(QByteArray &into, quint32 value, int bytes)
{
    // The highest byte goes first: 300 in two bytes is appended as 0x01, 0x2C.
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        into.append(char(value >> shift));
}

// The caller must make sure that four bytes exist from at on. The uchar casts stop a byte of 0x80
// or more from being sign-extended into the higher bits.
quint32 bigEndianAt(const QByteArray &data, qsizetype at)
{
    return quint32(uchar(data[at])) << 24 | quint32(uchar(data[at + 1])) << 16
        | quint32(uchar(data[at + 2])) << 8 | quint32(uchar(data[at + 3]));
}

// A capture resolution box: dots per metre as a 16-bit count times a power of ten, the power
// as small as the count allows.
void putResolution(QByteArray &box, int dotsPerMetre, int &exponent)
{
    qint64 count = dotsPerMetre;
    qint64 unit = 1;
    // The rounded count is what gets tested, so rounding cannot push it past 16 bits: 655354
    // becomes 65535 with exponent 1, while 655355 would round to 65536 and goes on to 6554 with
    // exponent 2. The exponent is handed back rather than appended because the box holds both
    // exponents after both fractions.
    for (exponent = 0; (count + unit / 2) / unit > 65535; ++exponent)
        unit *= 10;
    putBigEndian(box, quint32((count + unit / 2) / unit), 2);
    putBigEndian(box, 1, 2); // the denominator
}

// The JP2 file with the picture's density in a resolution box at the end of its header box;
// the file as it was when its boxes are not as OpenJPEG writes them.
QByteArray withResolution(const QByteArray &file, int dotsPerMetreX, int dotsPerMetreY)
{
    if (dotsPerMetreX <= 0 || dotsPerMetreY <= 0)
        return file;
    qsizetype at = 0;
    // Walks the top-level boxes, each a 4-byte length that includes its 8-byte head, then a 4-byte
    // type. The loop condition guarantees that the head can be read.
    while (at + 8 <= file.size()) {
        const quint32 length = bigEndianAt(file, at);
        // Lengths 0 and 1 have special meanings in JP2 and do not give the box's size, so the walk
        // ends there too. Refusing anything under 8 also guarantees that at moves forward.
        if (length < 8 || at + qsizetype(length) > file.size())
            return file;
        if (file.mid(at + 4, 4) == "jp2h") {
            QByteArray capture;
            int exponentY = 0, exponentX = 0;
            // The box format puts the vertical values before the horizontal ones, for the
            // fractions and the exponents alike.
            putResolution(capture, dotsPerMetreY, exponentY);
            putResolution(capture, dotsPerMetreX, exponentX);
            capture.append(char(exponentY)).append(char(exponentX));
            QByteArray box;
            // capture is 10 bytes, so the inner box takes 18 and the outer one 26.
            putBigEndian(box, quint32(8 + 8 + capture.size()), 4);
            box.append("res ");
            putBigEndian(box, quint32(8 + capture.size()), 4);
            box.append("resc").append(capture);
            QByteArray result = file;
            // The new box goes right behind the header box's present content, and the header box's
            // length must grow by the same amount or readers would not count it as part of that
            // box: 45 becomes 71. The length field lies before the insertion point, so at is still
            // right for the replacement.
            result.insert(at + qsizetype(length), box);
            QByteArray header;
            putBigEndian(header, length + quint32(box.size()), 4);
            result.replace(at, 4, header);
            return result;
        }
        at += qsizetype(length);
    }
    return file;
}

} // namespace

double jpeg2000Ratio(double quality)
{
    // A quality of 0.5 gives 32:1. The floor of 0.01 avoids dividing by zero and caps the ratio at
    // 1600:1.
    return 16.0 / std::max(quality, 0.01);
}

QByteArray encodeJpeg2000(const QImage &source, double quality)
{
    if (source.isNull())
        return {};
    // One known 32-bit layout lets the loop below read each row as QRgb, with colours not
    // multiplied by alpha.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const bool alpha = hasTransparency(image);
    const int components = alpha ? 4 : 3;
    const int width = image.width();
    const int height = image.height();

    opj_image_cmptparm_t parameters[4];
    std::memset(parameters, 0, sizeof parameters);
    for (int c = 0; c < components; ++c) {
        parameters[c].dx = 1;
        parameters[c].dy = 1;
        parameters[c].w = OPJ_UINT32(width);
        parameters[c].h = OPJ_UINT32(height);
        parameters[c].prec = 8;
        parameters[c].sgnd = 0;
    }
    Image picture(opj_image_create(OPJ_UINT32(components), parameters, OPJ_CLRSPC_SRGB));
    if (!picture)
        return {};
    picture->x0 = 0;
    picture->y0 = 0;
    picture->x1 = OPJ_UINT32(width);
    picture->y1 = OPJ_UINT32(height);
    // Marks the fourth plane as opacity rather than colour; decodeJpeg2000 looks for this flag
    // before it falls back on the number of components.
    if (alpha)
        picture->comps[3].alpha = 1;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // The planes are packed with exactly width samples a row, whereas the image's rows are
        // reached through constScanLine. The product is formed in size_t so that it does not
        // overflow an int.
        const size_t offset = size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            picture->comps[0].data[offset + size_t(x)] = qRed(row[x]);
            picture->comps[1].data[offset + size_t(x)] = qGreen(row[x]);
            picture->comps[2].data[offset + size_t(x)] = qBlue(row[x]);
            if (alpha)
                picture->comps[3].data[offset + size_t(x)] = qAlpha(row[x]);
        }
    }

    opj_cparameters_t settings;
    opj_set_default_encoder_parameters(&settings);
    settings.tcp_numlayers = 1;
    settings.cp_disto_alloc = 1;
    settings.tcp_mct = 1;
    // Every resolution level halves the picture; small pictures need fewer levels.
    int levels = 1;
    // The shorter side decides: 20 pixels give 5 levels, and 32 or more give the maximum of 6.
    while (levels < 6 && (std::min(width, height) >> levels) > 0)
        ++levels;
    settings.numresolution = levels;
    // The reversible wavelet throughout: a lossy file is the lossless code cut to its byte
    // budget, so it is never larger than the lossless one.
    settings.irreversible = 0;
    // A rate of 0 tells OpenJPEG to leave nothing out, which with the reversible wavelet is
    // lossless. Below 1 the rate is a compression ratio, so 0.8 asks for 20:1.
    settings.tcp_rates[0] = quality >= 1.0 ? 0.0f : float(jpeg2000Ratio(quality));

    Codec codec(opj_create_compress(OPJ_CODEC_JP2));
    if (!codec)
        return {};
    quietHandlers(codec.get());
    if (!opj_setup_encoder(codec.get(), &settings, picture.get()))
        return {};
    opj_codec_set_threads(codec.get(), workerCount());
    Buffer buffer;
    Stream stream = makeStream(&buffer, false);
    if (!stream)
        return {};
    // The three calls must run in this order, and a failure in one skips the rest and discards
    // what the buffer holds.
    if (!opj_start_compress(codec.get(), picture.get(), stream.get())
        || !opj_encode(codec.get(), stream.get()) || !opj_end_compress(codec.get(), stream.get()))
        return {};
    // The stream still points at buffer, so it is released before the finished bytes are used.
    stream.reset();
    return withResolution(buffer.data, source.dotsPerMeterX(), source.dotsPerMeterY());
}

bool isJpeg2000(const QByteArray &head)
{
    return startsWith(head, kJp2Signature, sizeof kJp2Signature)
        || startsWith(head, kCodestreamSignature, sizeof kCodestreamSignature);
}

namespace {

// The decoder over the encoded bytes with the header read: the codec, the stream and the image
// the header describes, its samples not decoded yet. The stream reads from buffer, so a reader
// stays where it was made.
struct HeaderReader
{
    explicit HeaderReader(const QByteArray &data) : buffer {data, 0}
    {
        // When the constructor stops early, image stays null and size() reports none, so callers
        // need no separate success check.
        if (!isJpeg2000(data))
            return;
        codec = decoderFor(data);
        stream = makeStream(&buffer, true);
        if (!codec || !stream)
            return;
        opj_image_t *header = nullptr;
        if (opj_read_header(stream.get(), codec.get(), &header))
            image.reset(header);
    }
    Q_DISABLE_COPY_MOVE(HeaderReader)

    // The picture size the header gives; none when it is empty or larger than a picture may be.
    std::optional<QSize> size() const
    {
        // The corners are unsigned, so their order is checked before subtracting; otherwise an
        // inverted area would wrap around to a huge size.
        if (!image || image->x1 <= image->x0 || image->y1 <= image->y0)
            return {};
        const OPJ_UINT32 w = image->x1 - image->x0;
        const OPJ_UINT32 h = image->y1 - image->y0;
        // Checked while still unsigned, before the casts to int.
        if (w > OPJ_UINT32(kMaxPictureSide) || h > OPJ_UINT32(kMaxPictureSide))
            return {};
        return QSize(int(w), int(h));
    }

    // Members are destroyed in reverse order, so buffer, declared first, outlives the stream that
    // reads from it.
    Buffer buffer;
    Codec codec;
    Stream stream;
    Image image;
};

} // namespace

std::optional<QSize> jpeg2000Size(const QByteArray &data)
{
    // Only the side limit in size() applies here; decodeJpeg2000 also asks pixelsWithinLimits.
    return HeaderReader(data).size();
}

QImage decodeJpeg2000(const QByteArray &data)
{
    HeaderReader reader(data);
    const std::optional<QSize> size = reader.size();
    // The limits come before opj_decode, which is where memory for the samples is needed; a few
    // bytes of header can state a very large picture.
    if (!size || !pixelsWithinLimits(*size))
        return {};
    opj_codec_t *const codec = reader.codec.get();
    opj_stream_t *const stream = reader.stream.get();
    const Image &image = reader.image;
    if (!opj_decode(codec, stream, image.get()) || !opj_end_decompress(codec, stream))
        return {};
    const int count = int(image->numcomps);
    if (count < 1)
        return {};
    for (int c = 0; c < count; ++c) {
        // Establishes what sampleAt relies on: a zero width or height would make its clamped index
        // negative, and a precision outside 1 to 31 would make its shifts invalid.
        if (!image->comps[c].data || image->comps[c].w == 0 || image->comps[c].h == 0
            || image->comps[c].prec < 1 || image->comps[c].prec > 31)
            return {};
    }
    // Grey, grey + alpha, RGB, RGB + alpha; a component flagged as alpha wins.
    int alphaIndex = -1;
    for (int c = 0; c < count; ++c) {
        if (image->comps[c].alpha)
            alphaIndex = c;
    }
    // Without a flag the count decides: the second of two components or the fourth of four or more
    // is taken as alpha, while one or three mean an opaque picture.
    if (alphaIndex < 0 && (count == 2 || count >= 4))
        alphaIndex = count == 2 ? 1 : 3;
    // Three components of which one is alpha leave too few for RGB, so component 0 then supplies
    // red, green and blue.
    const bool grey = count < 3 || (count == 3 && alphaIndex >= 0);

    QImage result(*size, QImage::Format_ARGB32);
    if (result.isNull())
        return {};
    for (int y = 0; y < size->height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < size->width(); ++x) {
            const int r = sampleAt(image->comps[0], x, y);
            const int g = grey ? r : sampleAt(image->comps[1], x, y);
            const int b = grey ? r : sampleAt(image->comps[2], x, y);
            const int a = alphaIndex >= 0 ? sampleAt(image->comps[alphaIndex], x, y) : 255;
            row[x] = qRgba(r, g, b, a);
        }
    }
    // The pixels are assembled with plain alpha, as qRgba packs them, and multiplied by it in one
    // conversion at the end.
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace toolkit
