/*
 * Builds the pictures and junk files that fill a deck folder. writeEntry picks a writer from the
 * name of a kind; the two oversized pictures begin as real 8 x 8 encodings whose header fields are
 * then overwritten, so only the claimed size is out of line. The QtTest checks return just from
 * the function they stand in, so a caller carries on after a failed write.
 */
#include "DeckFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table: the register starts as
// all ones and is inverted at the end.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= static_cast<quint8>(c);
        // The bracket with the minus is all ones when the low bit is set and zero otherwise, so
        // the polynomial is mixed in just for a set bit.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray &bytes, qsizetype at, quint32 value, int width)
{
    // The highest byte goes first: 100000 is 0x000186a0, so a width of 4 writes 00, 01, 86, a0.
    for (int i = 0; i < width; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * (width - 1 - i))) & 0xff);
}

// A small picture in format whose header claims side x side pixels: its two
// size fields, of bytes each, stand one after the other at offset from marker.
QByteArray claimingSide(const char *format, QColor fill, const QByteArray &marker, qsizetype offset, int bytes,
                        quint32 side)
{
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(fill);
    QByteArray picture = DeckFiles::encoded(small, format);
    const qsizetype at = picture.indexOf(marker) + offset;
    putBigEndian(picture, at, side, bytes);
    putBigEndian(picture, at + bytes, side, bytes);
    return picture;
}

} // namespace

namespace DeckFiles {

void savePicture(const QString &path, QRgb marker, const char *format)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(qRgb(40, 120, 200));
    image.setPixel(0, 0, marker);
    QVERIFY(image.save(path, format));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngClaimingHugeSize()
{
    QByteArray png = claimingSide("PNG", Qt::red, "IHDR", 4, 4, 100000);
    // The header's checksum, over its type and data, fits the new size.
    const qsizetype ihdr = png.indexOf("IHDR");
    // The checksum covers 4 type bytes and 13 data bytes, 17 in all, and is stored right behind
    // them. It has to be computed after the size is patched.
    putBigEndian(png, ihdr + 17, crc32(png.mid(ihdr, 17)), 4);
    return png;
}

// The baseline frame header: length, precision, then height and width.
QByteArray jpegClaimingHugeSize()
{
    // The offset of 5 skips the marker (2 bytes), the length (2) and the precision (1).
    return claimingSide("JPEG", Qt::blue, "\xff\xc0", 5, 2, 65500);
}

void writeAtBytes(const QByteArray &path, const QByteArray &bytes)
{
    // The path goes to open() as it is, because a detour through QString could change bytes that
    // are not valid text.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

void writeNamedByBytes(const QString &folder, const QByteArray &name, const QByteArray &bytes)
{
    writeAtBytes(QFile::encodeName(folder) + '/' + name, bytes);
}

void writeEntry(const QString &folder, const QString &name, const QString &kind, int index)
{
    const QString path = folder + u'/' + name;
    QDir().mkpath(QFileInfo(path).path());
    // The index lands in the red channel, which keeps eight bits: 256 would give the same mark as
    // 0.
    if (kind == QLatin1String("png"))
        savePicture(path, qRgb(index, 1, 1), "PNG");
    else if (kind == QLatin1String("jpg"))
        savePicture(path, qRgb(index, 1, 1), "JPEG");
    else if (kind == QLatin1String("empty"))
        writeBytes(path, {});
    else if (kind == QLatin1String("garbage"))
        writeBytes(path, QByteArray("not a picture at all, just some text\n").repeated(20));
    else if (kind == QLatin1String("hugepng"))
        writeBytes(path, pngClaimingHugeSize());
    else if (kind == QLatin1String("hugejpg"))
        writeBytes(path, jpegClaimingHugeSize());
    else if (kind == QLatin1String("dir"))
        QDir().mkpath(path);
    else
        QFAIL(qPrintable(QStringLiteral("unknown kind ") + kind));
}

} // namespace DeckFiles
