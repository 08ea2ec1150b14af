#pragma once

#include <QImage>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>

// Every card picture is filled into this square, from a deck or the photo library.
inline constexpr QSize cardPictureSize(512, 512);

// One deck of the application's resources: the folder Cards/<deck> below the
// resource directory, holding PNG and JPEG pictures. It knows nothing of
// rounds or randomness; the game decides which of the pictures it deals.
class DeckFolder
{
public:
    // deck: the trimmed deck value; locale: the one the file names sort in.
    DeckFolder(const QString &resourceDirectory, const QString &deck, const QLocale &locale);

    // The deck's picture files: the regular, visible files directly in the
    // folder whose suffix is png, jpg or jpeg in any case, sorted by file name
    // with the locale's case-insensitive comparison (stable). Empty, after a
    // console line, when the deck value is empty, there is no resource
    // directory, or the folder cannot be listed.
    QStringList picturePaths() const;

    // The first `wanted` files of paths that decode, in that order, each filled
    // into the card square and named for screen readers (PictureNames); files
    // that do not decode are skipped. Decodes side by side, never more files
    // than are still missing.
    static QList<QImage> decodeFirstPictures(const QStringList &paths, int wanted);

    // The deck value names a folder directly below Cards/: no separator, not "." or "..".
    static bool isDeckFolderName(const QString &deck);

private:
    QString m_resourceDirectory;
    QString m_deck;
    QLocale m_locale;
};
