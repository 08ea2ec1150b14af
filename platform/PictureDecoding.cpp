#include "PictureDecoding.h"

#include "ConsoleLine.h"
#include "FileNames.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSemaphore>
#include <QtMath>
#include <libheif/heif.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;

// What one JPEG decode may allocate. A 12-megapixel photograph takes about
// 40 MB as a progressive JPEG (its coefficients); 256 MB leaves room for
// progressive JPEGs of about 80 megapixels. Other formats are bounded by Qt's
// allocation limit on each image (128 MB: 32 megapixels).
constexpr qint64 decodeBudget = 256 * MiB;

// Dealing decodes the pictures of a round side by side, one per core. Together
// they never hold more than this: a decode waits until its share is free.
constexpr qint64 sharedBudget = 512 * MiB;

QSemaphore &sharedBudgetKiB()
{
    static QSemaphore budget(int(sharedBudget / KiB));
    return budget;
}

class BudgetShare
{
public:
    explicit BudgetShare(qint64 bytes)
        : m_kib(int(std::clamp<qint64>((bytes + KiB - 1) / KiB, 1, sharedBudget / KiB)))
    {
        sharedBudgetKiB().acquire(m_kib);
    }
    ~BudgetShare() { sharedBudgetKiB().release(m_kib); }
    BudgetShare(const BudgetShare &) = delete;
    BudgetShare &operator=(const BudgetShare &) = delete;

private:
    int m_kib;
};

// No image, and the console line that says why.
QImage refusedAsTooLarge(const QString &path)
{
    consoleLine(QStringLiteral("Bild zu groß, nicht geladen: ") + QDir::toNativeSeparators(FileNames::forDisplay(path)));
    return {};
}

QSize limitedTo(const QSize &size, const QSize &target)
{
    if (size.width() <= target.width() && size.height() <= target.height())
        return size;
    return size.scaled(target, Qt::KeepAspectRatio);
}

qint64 divideRoundingUp(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

qint64 roundUpTo(qint64 a, qint64 b)
{
    return divideRoundingUp(a, b) * b;
}

// Reads exactly count bytes at offset, or fails.
bool readAt(int fd, qint64 offset, void *into, qsizetype count)
{
    auto *bytes = static_cast<char *>(into);
    while (count > 0) {
        const ssize_t got = pread(fd, bytes, size_t(count), off_t(offset));
        if (got <= 0)
            return false;
        bytes += got;
        offset += got;
        count -= got;
    }
    return true;
}

quint32 bigEndian(const quint8 *bytes, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// What the header of a JPEG file says about the cost of decoding it.
struct JpegFrame
{
    QSize size;
    int components = 0;
    bool huffman = true;
    // Progressive files, and sequential ones whose first scan does not hold
    // every component, make the decoder keep the coefficients of the whole
    // picture before it puts out the first line.
    bool wholeImageCoefficients = false;
    qint64 dataUnits = 0; // 8 x 8 blocks of all components
    qint64 coefficientBytes = 0; // of those whole-picture buffers
};

// Walks the segments up to the frame header (SOFn) and the first scan header
// (SOS). QImageReader tells neither the coding process nor the scans.
std::optional<JpegFrame> readJpegFrame(int fd)
{
    quint8 start[2];
    if (!readAt(fd, 0, start, 2) || start[0] != 0xff || start[1] != 0xd8)
        return std::nullopt;
    std::optional<JpegFrame> frame;
    qint64 at = 2;
    // Real files hold a few dozen segments before their first scan.
    for (int segments = 0; segments < 4096; ++segments) {
        quint8 marker[2];
        if (!readAt(fd, at, marker, 2) || marker[0] != 0xff)
            return frame; // no scan header: the decoder stops at the frame
        if (marker[1] == 0xff) { // fill byte
            ++at;
            continue;
        }
        at += 2;
        const quint8 kind = marker[1];
        if (kind == 0x01 || (kind >= 0xd0 && kind <= 0xd8)) // no length: TEM, RSTn, SOI
            continue;
        if (kind == 0xd9) // end of image
            return frame;
        quint8 lengthBytes[2];
        if (!readAt(fd, at, lengthBytes, 2))
            return frame;
        const quint32 length = bigEndian(lengthBytes, 2);
        if (length < 2)
            return std::nullopt;
        const bool isFrame = kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc;
        if (isFrame && !frame) {
            quint8 header[6 + 3 * 255];
            if (length < 8 || length > sizeof(header) + 2 || !readAt(fd, at + 2, header, length - 2))
                return std::nullopt;
            JpegFrame f;
            f.size = QSize(int(bigEndian(header + 3, 2)), int(bigEndian(header + 1, 2)));
            f.components = header[5];
            if (f.components == 0 || length < 8 + 3u * f.components)
                return std::nullopt;
            // SOF0 baseline and SOF1 extended are sequential, SOF2 progressive,
            // all Huffman-coded; SOF9 and SOF10 are their arithmetic-coded
            // forms. Everything else counts as holding the whole picture.
            f.huffman = kind <= 0xc3 || (kind >= 0xc5 && kind <= 0xc7);
            f.wholeImageCoefficients = kind != 0xc0 && kind != 0xc1 && kind != 0xc9;
            int maxH = 1, maxV = 1;
            for (int c = 0; c < f.components; ++c) {
                const int h = header[7 + 3 * c] >> 4, v = header[7 + 3 * c] & 0x0f;
                if (h < 1 || h > 4 || v < 1 || v > 4)
                    return std::nullopt;
                maxH = std::max(maxH, h);
                maxV = std::max(maxV, v);
            }
            for (int c = 0; c < f.components; ++c) {
                const int h = header[7 + 3 * c] >> 4, v = header[7 + 3 * c] & 0x0f;
                const qint64 blocksWide = divideRoundingUp(qint64(f.size.width()) * h, 8 * maxH);
                const qint64 blocksHigh = divideRoundingUp(qint64(f.size.height()) * v, 8 * maxV);
                f.dataUnits += blocksWide * blocksHigh;
                f.coefficientBytes += roundUpTo(blocksWide, h) * roundUpTo(blocksHigh, v) * 64 * qint64(sizeof(short));
            }
            frame = f;
        } else if (kind == 0xda) { // start of scan
            quint8 count;
            if (!frame || !readAt(fd, at + 2, &count, 1))
                return frame;
            if (count < frame->components)
                frame->wholeImageCoefficients = true;
            return frame;
        }
        at += length;
    }
    // Too many segments to tell; the scans may well come.
    if (frame)
        frame->wholeImageCoefficients = true;
    return frame;
}

// The scale Qt's JPEG decoder picks for a clip and a scaled size, as num / 8
// or 1 / denominator, and the size of the image it allocates at that scale.
QSize jpegDecodedSize(const QSize &stored, const QRect &clip, const QSize &scaled)
{
    if (!scaled.isValid() || scaled.isEmpty())
        return clip.isEmpty() ? stored : clip.size();
    if (clip.isEmpty()) {
        const double f = std::min(double(stored.width()) / scaled.width(), double(stored.height()) / scaled.height());
        const int num = std::clamp(qCeil(8 / f), 1, 8);
        return QSize(int(divideRoundingUp(qint64(stored.width()) * num, 8)),
                     int(divideRoundingUp(qint64(stored.height()) * num, 8)));
    }
    int denominator = std::min(clip.width() / scaled.width(), clip.height() / scaled.height());
    denominator = denominator < 2 ? 1 : denominator < 4 ? 2 : denominator < 8 ? 4 : 8;
    while (denominator > 1
           && (clip.x() % denominator || clip.y() % denominator || clip.width() % denominator
               || clip.height() % denominator))
        denominator /= 2;
    return clip.size() / denominator;
}

qint64 pixels(const QSize &size)
{
    return qint64(std::max(0, size.width())) * std::max(0, size.height());
}

enum class Verdict { Decode, TooLarge, NotAPicture };

struct Cost
{
    Verdict verdict = Verdict::Decode;
    qint64 bytes = 0;
};

// The peak the decoder will allocate for the file, worked out from its header
// before anything is decoded. A clip of nothing or a scale of nothing means
// the whole picture at its stored size.
Cost decodingCost(int fd, qint64 fileSize, const QByteArray &format, const QSize &stored, const QRect &clip,
                  const QSize &scaled)
{
    // The scaled picture, and its copy when turned upright.
    const qint64 finalImages = pixels(scaled.isValid() ? scaled : clip.isEmpty() ? stored : clip.size()) * 4 * 2;
    if (format != "jpeg") {
        // Qt's allocation limit on each image refuses these where the budget
        // would; the size the reader tells says so before anything is read.
        const qint64 whole = pixels(stored) * 4;
        if (whole > qint64(QImageReader::allocationLimit()) * MiB)
            return {Verdict::TooLarge, whole};
        return {Verdict::Decode, whole + pixels(clip.isEmpty() ? stored : clip.size()) * 4 + finalImages};
    }
    // Qt bounds the image a JPEG decodes to, not the coefficients a
    // progressive or arithmetic-coded one holds meanwhile: the header tells.
    const std::optional<JpegFrame> frame = readJpegFrame(fd);
    if (!frame || frame->size.isEmpty())
        return {Verdict::NotAPicture, 0};
    const QSize decoded = jpegDecodedSize(frame->size, clip, scaled);
    const int bytesPerPixel = frame->components == 1 ? 1 : 4;
    const qint64 bytes = (frame->wholeImageCoefficients ? frame->coefficientBytes : 0)
                         + pixels(decoded) * bytesPerPixel
                         // a line of samples per component and block row, and the decoded line
                         + qint64(frame->size.width()) * frame->components * 16 * 2
                         + finalImages;
    if (bytes > decodeBudget)
        return {Verdict::TooLarge, bytes};
    // Every block of a Huffman-coded picture takes at least one bit: a
    // smaller file cannot hold the picture it claims (it is cut short, or
    // made to look huge).
    if (frame->huffman && fileSize < divideRoundingUp(frame->dataUnits, 8))
        return {Verdict::NotAPicture, 0};
    // Arithmetic coding has no such floor: a flat picture of any size fits
    // in a few hundred bytes. Smooth content still takes more than a bit
    // for every block or two (a sky-like gradient progressive at 4000 x
    // 3000: 0.8 blocks a bit), so a file with less than a bit for sixteen
    // blocks is all but flat; when it would make the decoder hold the
    // coefficients of a large picture, it is refused rather than allowed
    // to cost tens of megabytes for nothing to see.
    if (!frame->huffman && frame->wholeImageCoefficients && frame->coefficientBytes >= 16 * MiB
        && fileSize < divideRoundingUp(frame->dataUnits, 16 * 8))
        return {Verdict::NotAPicture, 0};
    return {Verdict::Decode, bytes};
}

// HEIF (HEIC, what phones write): Qt has no decoder for it on Debian, so
// libheif decodes it. The file's boxes tell the picture's size before any
// pixel is decoded, so the same budget applies; HEVC decodes only at full
// size, so the cut and the scaling come after, without a copy of the whole.
bool isHeif(int fd)
{
    quint8 head[32];
    if (!readAt(fd, 0, head, sizeof(head)))
        return false;
    return heif_check_filetype(head, int(sizeof(head))) == heif_filetype_yes_supported;
}

struct HeifFile
{
    int fd;
    qint64 size;
    qint64 position = 0;
};

// libheif reads through these, so the file is the one opened above and every
// read is bounded by its size.
const heif_reader heifReader = {
    1,
    [](void *file) -> int64_t { return static_cast<HeifFile *>(file)->position; },
    [](void *data, size_t size, void *file) -> int {
        auto *f = static_cast<HeifFile *>(file);
        if (qint64(size) > f->size - f->position || !readAt(f->fd, f->position, data, qsizetype(size)))
            return 1;
        f->position += qint64(size);
        return 0;
    },
    [](int64_t position, void *file) -> int {
        auto *f = static_cast<HeifFile *>(file);
        if (position < 0 || position > f->size)
            return 1;
        f->position = position;
        return 0;
    },
    [](int64_t target, void *file) -> heif_reader_grow_status {
        return target <= static_cast<HeifFile *>(file)->size ? heif_reader_grow_status_size_reached
                                                              : heif_reader_grow_status_size_beyond_eof;
    },
};

// The peak of decoding a w x h HEIF picture whole, as measured with libheif
// 1.15 and libde265: the compressed data twice (read, and handed to the
// decoder), then about ten bytes a pixel for an 8-bit picture (the decoder's
// frame and its block data, libheif's planes, their RGB conversion); sixteen
// above eight bits. A 12-megapixel photo takes about 150 MB, 24 megapixels
// are over the bound.
qint64 heifDecodingCost(const QSize &size, int bitsPerSample, bool alpha, qint64 fileSize, const QSize &target)
{
    const qint64 bytesPerSample = bitsPerSample > 8 ? 2 : 1;
    const qint64 perPixel = bytesPerSample * (alpha ? 8 : 6) + (alpha ? 4 : 3) + 1;
    return 2 * fileSize + pixels(size) * perPixel + pixels(target) * 4 * 3;
}

QImage decodeHeifToFill(int fd, qint64 fileSize, const QString &path, const QSize &target)
{
    // libheif reads the compressed data whole while it reads the boxes.
    if (2 * fileSize > decodeBudget)
        return refusedAsTooLarge(path);
    std::optional<BudgetShare> share;
    share.emplace(2 * fileSize);
    HeifFile file{fd, fileSize};
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
    if (!context)
        return {};
    // Pictures of a round decode side by side already, one per core.
    heif_context_set_max_decoding_threads(context.get(), 0);
    if (heif_context_read_from_reader(context.get(), &heifReader, &file, nullptr).code != heif_error_Ok)
        return {};
    heif_image_handle *handleOut = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handleOut).code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(handleOut,
                                                                                   heif_image_handle_release);
    // As shown: after the rotation and mirroring the file asks for.
    const QSize size(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get());
    const int bits = std::max(heif_image_handle_get_luma_bits_per_pixel(handle.get()),
                              heif_image_handle_get_chroma_bits_per_pixel(handle.get()));
    const QRect crop = centredCropFor(size, target);
    if (crop.isEmpty() || bits <= 0)
        return {};
    const qint64 cost = heifDecodingCost(size, bits, alpha, fileSize, limitedTo(crop.size(), target));
    if (cost > decodeBudget)
        return refusedAsTooLarge(path);
    share.reset(); // never two shares at once: a wait for the second could hold the first for good
    share.emplace(cost);
    std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)> options(
        heif_decoding_options_alloc(), heif_decoding_options_free);
    options->convert_hdr_to_8bit = 1;
    heif_image *decodedOut = nullptr;
    if (heif_decode_image(handle.get(), &decodedOut, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get())
            .code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image, decltype(&heif_image_release)> decoded(decodedOut, heif_image_release);
    int stride = 0;
    const uint8_t *bytes = heif_image_get_plane_readonly(decoded.get(), heif_channel_interleaved, &stride);
    if (!bytes || heif_image_get_width(decoded.get(), heif_channel_interleaved) != size.width()
        || heif_image_get_height(decoded.get(), heif_channel_interleaved) != size.height())
        return {};
    // The cut-out as a view into the decoded picture; scaling makes the copy.
    const int pixelBytes = alpha ? 4 : 3;
    const QImage part(bytes + qsizetype(crop.y()) * stride + qsizetype(crop.x()) * pixelBytes, crop.width(),
                      crop.height(), stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const QSize scaled = limitedTo(part.size(), target);
    const QImage result = scaled == part.size() ? part.copy()
                                                : part.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return result.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

QRect centredCropFor(const QSize &picture, const QSize &target)
{
    if (picture.isEmpty() || target.isEmpty())
        return {};
    QSize crop = target.scaled(picture, Qt::KeepAspectRatio);
    crop = crop.boundedTo(picture).expandedTo(QSize(1, 1));
    return QRect(QPoint((picture.width() - crop.width()) / 2, (picture.height() - crop.height()) / 2), crop);
}

QImage cropToFill(const QImage &picture, const QSize &target)
{
    const QRect crop = centredCropFor(picture.size(), target);
    if (crop.isEmpty())
        return {};
    QImage part = crop == picture.rect() ? picture : picture.copy(crop);
    const QSize size = limitedTo(part.size(), target);
    if (size != part.size())
        part = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return part;
}

QImage decodePictureToFill(const QString &path, const QSize &target)
{
    // Only a regular file, reached through links or not: a directory listing
    // lets links to pipes and devices through. Opened by the bytes of its
    // name, so that a name that is not UTF-8 still opens.
    const int fd = RegularFile::open(path);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return {};
    }
    // The format is told by the content: the name may be wrong about it.
    if (isHeif(fd))
        return decodeHeifToFill(fd, file.size(), path, target);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const QByteArray format = reader.format();

    QRect crop;
    QSize size;
    if (stored.isValid()) {
        // Clip and scale apply to the picture as stored, before a rotation from its metadata.
        QSize wanted = target;
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            wanted.transpose();
        crop = centredCropFor(stored, wanted);
        if (crop.isEmpty())
            return {};
        size = limitedTo(crop.size(), wanted);
        if (crop.size() == stored)
            crop = QRect();
        if (size == (crop.isEmpty() ? stored : crop.size()))
            size = QSize();
    }

    const Cost cost = decodingCost(fd, file.size(), format, stored, crop, size);
    if (cost.verdict == Verdict::NotAPicture)
        return {};
    if (cost.verdict == Verdict::TooLarge)
        return refusedAsTooLarge(path);
    const BudgetShare share(cost.bytes);
    if (!stored.isValid()) {
        // The format tells its size only by decoding.
        const QImage whole = reader.read();
        return whole.isNull() ? QImage() : cropToFill(whole, target);
    }
    if (!crop.isEmpty())
        reader.setClipRect(crop);
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}
