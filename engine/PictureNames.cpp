/*
 * Turns a deck file's path into words for its picture. The work starts from motif, the bare file
 * name without suffix and number prefix: readableName tidies it into text, tableKey turns it into
 * a translation key. forDeckFile tries the key first for a built-in deck and otherwise uses the
 * readable name.
 */
#include "PictureNames.h"

#include "FileNames.h"
#include "Localization.h"
#include "Settings.h"

namespace PictureNames {

namespace {

QString fileNameOf(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so the whole text is kept.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// "13-giraffe" -> "giraffe"; a name that is only a number keeps it.
QString withoutNumberPrefix(const QString &name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name.at(digits) >= u'0' && name.at(digits) <= u'9')
        ++digits;
    qsizetype rest = digits;
    while (rest < name.size() && (name.at(rest) == u'-' || name.at(rest) == u'_' || name.at(rest) == u' '))
        ++rest;
    // The number goes only when a separator and more text follow: "80s" has no separator and "13-"
    // nothing after it, so both stay whole.
    if (digits == 0 || rest == digits || rest == name.size())
        return name;
    return name.mid(rest);
}

QString motif(const QString &path)
{
    return withoutNumberPrefix(FileNames::withoutSuffix(fileNameOf(path)));
}

} // namespace

const QStringList &builtInDecks()
{
    return builtInCardDecks;
}

bool isBuiltInDeck(const QString &deck)
{
    return builtInDecks().contains(deck);
}

QString readableName(const QString &path)
{
    QString name = FileNames::forDisplay(motif(path));
    name.replace(u'-', u' ').replace(u'_', u' ');
    return name.simplified();
}

QByteArray tableKey(const QString &path)
{
    QByteArray key("picture_");
    for (const QChar c : motif(path).toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            key += char(c.unicode());
        else if (c == u'-' || c == u'_' || c == u' ')
            key += '_';
        else
            return {};
    }
    // The prefix alone has 8 characters, so an empty motif gives no key.
    return key.size() > 8 ? key : QByteArray();
}

QString forDeckFile(const QString &path, bool builtInDeck)
{
    if (builtInDeck) {
        const QByteArray key = tableKey(path);
        if (!key.isEmpty()) {
            // A key no table has comes back as itself.
            const QString word = Localization::text(key.constData());
            if (word != QLatin1String(key))
                return word;
        }
    }
    return readableName(path);
}

QString forDeckFile(const QString &path)
{
    // "x/Kids/13-giraffe.jpg" gives the folder "x/Kids" and so the deck "Kids"; a path without a
    // slash has an empty folder, which is no built-in deck.
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : path.left(slash);
    return forDeckFile(path, isBuiltInDeck(fileNameOf(folder)));
}

} // namespace PictureNames
