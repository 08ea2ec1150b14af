/*
 * Encodes a picture as HEIC in memory through libheif, and patches the size stored in such a file.
 * Each libheif object is handed to a unique_ptr with its matching release function once its
 * creation has succeeded, so the early returns free what exists by then.
 */
#include "HeifFiles.h"

#include <libheif/heif.h>
#include <cstring>
#include <memory>

QByteArray heicBytes(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), heif_context_free);
    heif_encoder *encoderOut = nullptr;
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &encoderOut).code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(encoderOut, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder.get(), 90);
    heif_image *imageOut = nullptr;
    if (heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &imageOut).code
        != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image, decltype(&heif_image_release)> image(imageOut, heif_image_release);
    if (heif_image_add_plane(image.get(), heif_channel_interleaved, rgb.width(), rgb.height(), 8).code != heif_error_Ok)
        return {};
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    // Rows are copied one by one because the two sides may pad them differently. At a width of 5,
    // a row has 15 bytes of pixels but takes 16 in the QImage, while libheif reports its own
    // stride.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    if (heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, nullptr).code != heif_error_Ok)
        return {};
    QByteArray bytes;
    // The 1 is the version of the writer structure. libheif hands the last argument of
    // heif_context_write back as out, which is how the callback, unable to capture anything,
    // reaches the byte array.
    heif_writer writer{1, [](heif_context *, const void *data, size_t size, void *out) {
                           static_cast<QByteArray *>(out)->append(static_cast<const char *>(data), qsizetype(size));
                           return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                       }};
    if (heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        return {};
    return bytes;
}

QByteArray heicClaiming(const QByteArray &heic, const QSize &claimed)
{
    // size (4), "ispe", version and flags (4), width (4), height (4)
    QByteArray bytes = heic;
    const qsizetype ispe = bytes.indexOf("ispe");
    // The match is the type field, so 4 bytes of box size must precede it, and 16 bytes from it on
    // must exist: type, version and flags, width, height.
    if (ispe < 4 || ispe + 16 > bytes.size())
        return {};
    const auto put = [&bytes](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (8 * (3 - i))) & 0xff);
    };
    put(ispe + 8, quint32(claimed.width()));
    put(ispe + 12, quint32(claimed.height()));
    return bytes;
}
