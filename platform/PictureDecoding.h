#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The QImage text under which a decoded picture carries its name in words.
inline const QString pictureNameTextKey = QStringLiteral("VendraloPictureName");

// Decodes the picture in a file so that it fills target the way a card shows
// it: the largest centred part with the target's proportions is cut out and
// scaled down to target (never enlarged, never distorted). Cutting and scaling
// happen while decoding, so a JPEG photograph decodes at reduced scale and is
// never held at full size. A null image when the file does not decode.
//
// Before decoding, the file's header tells what the decoder will allocate for
// it (a progressive JPEG keeps the coefficients of the whole picture, a PNG
// decodes whole); a picture that would take more than a decode may is refused
// with a console line, and a file too small to hold the picture its header
// claims is refused like one that does not decode. Only regular files are
// opened; the path keeps the bytes of names that are not UTF-8 (FileNames).
// Safe to call from several threads at once; together they share one budget.
QImage decodePictureToFill(const QString &path, const QSize &target);

// The same for a picture already in memory.
QImage cropToFill(const QImage &picture, const QSize &target);

// The centred part of a w x h picture that has the proportions of target.
QRect centredCropFor(const QSize &picture, const QSize &target);
