#pragma once

#include <QByteArray>
#include <QImage>

// HEIF (HEIC) files made with libheif's HEVC encoder, as a phone writes them.
// Empty when libheif has no HEVC encoder.
QByteArray heicBytes(const QImage &picture);
// The file's stored picture size (its "ispe" box) patched to claim another.
QByteArray heicClaiming(const QByteArray &heic, const QSize &claimed);
