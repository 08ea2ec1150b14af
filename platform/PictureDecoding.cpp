#include "PictureDecoding.h"

#include <QFileInfo>
#include <QImageReader>
#include <mutex>

namespace {
// A header may claim any size. Pictures are cut and scaled while decoding where
// the format allows it (JPEG), so only formats that decode whole (PNG) ever need
// this much: 128 MB is a 32-megapixel picture at four bytes a pixel.
constexpr int allocationLimitMB = 128;

QSize limitedTo(const QSize &size, const QSize &target)
{
    if (size.width() <= target.width() && size.height() <= target.height())
        return size;
    return size.scaled(target, Qt::KeepAspectRatio);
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
    static std::once_flag limitSet;
    std::call_once(limitSet, [] { QImageReader::setAllocationLimit(allocationLimitMB); });

    // Only a regular file, reached through links or not: a directory listing
    // lets links to pipes and devices through, and opening a pipe would wait
    // for a writer for ever.
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize stored = reader.size();
    if (!stored.isValid()) {
        // The format tells its size only by decoding.
        const QImage whole = reader.read();
        return whole.isNull() ? QImage() : cropToFill(whole, target);
    }
    // Clip and scale apply to the picture as stored, before a rotation from its metadata.
    QSize wanted = target;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        wanted.transpose();
    const QRect crop = centredCropFor(stored, wanted);
    if (crop.isEmpty())
        return {};
    if (crop.size() != stored)
        reader.setClipRect(crop);
    const QSize size = limitedTo(crop.size(), wanted);
    if (size != crop.size())
        reader.setScaledSize(size);
    return reader.read();
}
