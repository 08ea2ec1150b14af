/*
 * Turns a deck name into sorted picture paths, and paths into decoded card pictures. The two steps
 * are separate: picturePaths() only lists the folder, and the static decodeFirstPictures() accepts
 * paths in whatever order the caller passes them. Failures show up as an empty or shorter list, so
 * callers have to check the size.
 */
#include "DeckFolder.h"

#include "ConsoleLine.h"
#include "FileNames.h"
#include "PictureDecoding.h"
#include "PictureNames.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include "Worker.h"
#include <algorithm>
#include <optional>

namespace {

// Only the text after the last dot counts: "a.b.PNG" passes, while "png" without a dot does not.
bool hasDeckSuffix(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

// The name is stored inside the image, so it travels with it; a null image passes through for
// decodeFirstPictures() to drop.
QImage decodeCardPicture(const QString &path)
{
    QImage picture = decodePictureToFill(path, cardPictureSize);
    if (!picture.isNull())
        picture.setText(PictureNames::imageTextKey, PictureNames::forDeckFile(path));
    return picture;
}

} // namespace

DeckFolder::DeckFolder(const QString &resourceDirectory, const QString &deck, const QLocale &locale)
    : m_resourceDirectory(resourceDirectory), m_deck(deck), m_locale(locale)
{
}

// An empty name passes here; picturePaths() turns it away earlier.
bool DeckFolder::isDeckFolderName(const QString &deck)
{
    // Anything that would reach elsewhere is treated like a folder that cannot be listed.
    return !deck.contains(u'/') && !deck.contains(u'\\') && deck != QLatin1String(".")
           && deck != QLatin1String("..");
}

QStringList DeckFolder::picturePaths() const
{
    if (m_deck.isEmpty()) {
        consoleLine(QStringLiteral("CardDeck ist leer"));
        return {};
    }
    // QDir would take an empty path as the current directory.
    if (m_resourceDirectory.isEmpty()) {
        consoleLine(QStringLiteral("Bundle-Ordner Cards/") + m_deck + QStringLiteral(" nicht gefunden"));
        return {};
    }
    const QString folder = QDir(m_resourceDirectory).filePath(QStringLiteral("Cards/") + m_deck);
    const QFileInfo folderInfo(folder);
    // The name is tested first, so a deck such as ".." is refused before the folder's state is
    // queried. Entering a folder needs the execute permission as well as the read one.
    if (!isDeckFolderName(m_deck) || !folderInfo.isDir() || !folderInfo.isReadable() || !folderInfo.isExecutable()) {
        consoleLine(QStringLiteral("Ordnerinhalt konnte nicht gelesen werden: ") + folder);
        return {};
    }

    // Listed by the bytes of the names, so that a name that is not UTF-8 still opens.
    const std::optional<QList<FileNames::Entry>> entries = FileNames::list(folder);
    // No value means the listing failed; a folder without pictures gives an empty list and no
    // console line.
    if (!entries) {
        consoleLine(QStringLiteral("Ordnerinhalt konnte nicht gelesen werden: ") + folder);
        return {};
    }
    QStringList names;
    for (const FileNames::Entry &entry : *entries) {
        // The dot test is needed because a file called ".png" would pass the suffix test.
        if (entry.isRegularFile && !entry.name.startsWith(u'.') && hasDeckSuffix(entry.name))
            names.append(entry.name);
    }
    QCollator collator(m_locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // "Cat.png" and "cat.png" compare equal here, so they keep their listing order.
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });

    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : std::as_const(names))
        paths.append(folder + u'/' + name);
    return paths;
}

QList<QImage> DeckFolder::decodeFirstPictures(const QStringList &paths, int wanted)
{
    // Each pass decodes exactly as many files as are still missing, side by
    // side, so the result is what decoding them one by one would give.
    QList<QImage> pictures;
    qsizetype next = 0;
    // With wanted 4, six paths and the second one unreadable, the first pass decodes four files
    // and keeps three; the second decodes only the fifth, and the sixth is left alone. A wanted of
    // zero or less gives an empty list.
    while (pictures.size() < wanted && next < paths.size()) {
        const qsizetype count = std::min<qsizetype>(wanted - pictures.size(), paths.size() - next);
        const QStringList batch = paths.mid(next, count);
        // Moves past failed files too, so none is tried twice and the loop ends.
        next += count;
        const QList<QImage> decoded = mapSideBySide<QImage>(batch, decodeCardPicture);
        for (const QImage &picture : std::as_const(decoded)) {
            if (!picture.isNull())
                pictures.append(picture);
        }
    }
    return pictures;
}
