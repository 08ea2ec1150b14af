#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Files for deck folders, as the dealing and deck tests need them. The writers
// fail the running test when they cannot write.
namespace DeckFiles {

// A 16 x 16 picture whose top-left pixel tells it apart from the others.
void savePicture(const QString &path, QRgb marker, const char *format = "PNG");
void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray encoded(const QImage &image, const char *format);

// A well-formed PNG whose header claims 100000 x 100000 pixels.
QByteArray pngClaimingHugeSize();
// A JPEG whose frame header claims 65500 x 65500 pixels.
QByteArray jpegClaimingHugeSize();

// Writes a file whose name is given as bytes, which need not be UTF-8.
void writeNamedByBytes(const QString &folder, const QByteArray &name, const QByteArray &bytes);
// The same with the whole path as bytes.
void writeAtBytes(const QByteArray &path, const QByteArray &bytes);

// Writes one entry of a deck folder, making the folders on its way. kind: "png"
// or "jpg" (a picture marked with red value index), "empty", "garbage" (text),
// "hugepng", "hugejpg", or "dir" (a folder).
void writeEntry(const QString &folder, const QString &name, const QString &kind, int index);

} // namespace DeckFiles
