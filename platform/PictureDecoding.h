#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Decodes the picture in a file so that it fills target the way a card shows
// it: the largest centred part with the target's proportions is cut out and
// scaled down to target (never enlarged, never distorted). Cutting and scaling
// happen while decoding, so a JPEG photograph decodes at reduced scale and is
// never held at full size. A null image when the file does not decode.
// Safe to call from several threads at once.
QImage decodePictureToFill(const QString &path, const QSize &target);

// The same for a picture already in memory.
QImage cropToFill(const QImage &picture, const QSize &target);

// The centred part of a w x h picture that has the proportions of target.
QRect centredCropFor(const QSize &picture, const QSize &target);
