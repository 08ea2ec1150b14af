/*
 * Converts file names between raw bytes and strings without losing a byte, and lists, tests and
 * moves files under those names. fromBytes() turns each byte outside valid UTF-8 into a lone low
 * surrogate, and toBytes() turns it back before a path goes to the system. setAsideUnreadable()
 * builds on the rest: exists() finds it a free name, move() does the renaming, and either outcome
 * goes to the console.
 */
#include "FileNames.h"

#include "ConsoleLine.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileNames {

namespace {

constexpr char16_t keptByteBase = 0xdc00; // bytes 0x80..0xff become U+DC80..U+DCFF

bool isKeptByte(char16_t c)
{
    return c >= keptByteBase + 0x80 && c <= keptByteBase + 0xff;
}

// Valid UTF-8 as text; a byte order mark stays, as a character of the name.
QString decoded(QByteArrayView bytes)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
        .decode(bytes);
}

} // namespace

QString fromBytes(const QByteArray &bytes)
{
    const QByteArrayView all(bytes);
    if (all.isValidUtf8())
        return decoded(all);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < all.size();) {
        // The length its first byte gives a sequence: none for a continuation byte.
        const int ones = std::countl_one(quint8(all.at(i)));
        // Leading one bits: none is ASCII, one byte; two to four give the sequence's length; a
        // single one (a continuation byte) or more than four can start nothing and give 0. In
        // Latin-1 "M\xfcller", 0xfc has six, so the length is 0 and the byte is kept as U+DCFC.
        const qsizetype length = ones == 0 ? 1 : (ones == 1 || ones > 4) ? 0 : ones;
        // Cut at the end of the name, so that a sequence broken off there comes out shorter than
        // length and is kept byte by byte.
        const QByteArrayView sequence = all.sliced(i, std::min(length, all.size() - i));
        if (length > 0 && sequence.size() == length && sequence.isValidUtf8()) {
            text += decoded(sequence);
            i += length;
        } else {
            text += QChar(char16_t(keptByteBase + quint8(all.at(i))));
            // One byte only: the next may start a valid sequence of its own.
            ++i;
        }
    }
    return text;
}

QByteArray toBytes(const QString &path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype run = 0; // start of the text not yet encoded
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path.at(i).unicode();
        // A kept byte is a lone low surrogate: never one that follows a high surrogate.
        if (isKeptByte(c) && !(i > 0 && path.at(i - 1).isHighSurrogate())) {
            // The text before the kept byte is encoded first, to keep the order. For "M", U+DCFC,
            // "ller" this adds "M", then the byte 0xfc, and run moves to 2; "ller" follows after
            // the loop.
            bytes += QStringView(path).sliced(run, i - run).toUtf8();
            bytes += char(c - keptByteBase);
            run = i + 1;
        }
    }
    bytes += QStringView(path).sliced(run).toUtf8();
    return bytes;
}

QString withoutSuffix(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot at 0 leaves ".profile" whole, and only the last suffix goes: "a.tar.gz" gives "a.tar".
    return dot > 0 ? fileName.left(dot) : fileName;
}

QString forDisplay(const QString &path)
{
    // The kept bytes become raw again, and this decoding, unlike fromBytes(), replaces them.
    return QString::fromUtf8(toBytes(path));
}

std::optional<QList<Entry>> list(const QString &folder)
{
    const QByteArray folderBytes = toBytes(folder);
    DIR *dir = opendir(folderBytes.constData());
    if (!dir)
        return std::nullopt;
    QList<Entry> entries;
    while (const dirent *found = readdir(dir)) {
        const QByteArray name(found->d_name);
        if (name == "." || name == "..")
            continue;
        Entry entry;
        entry.name = fromBytes(name);
        unsigned char type = found->d_type;
        // Some file systems leave the type unknown, so the item itself is asked, without following
        // a link; one that is gone by now is skipped.
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat own;
            if (fstatat(dirfd(dir), found->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISDIR(own.st_mode) ? DT_DIR : S_ISREG(own.st_mode) ? DT_REG : S_ISLNK(own.st_mode) ? DT_LNK : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            entry.isFolder = entry.isFolderOrLinkToOne = true;
        } else if (type == DT_REG) {
            entry.isRegularFile = true;
        } else if (type == DT_LNK) {
            struct stat target;
            // Flags of 0 follow the link. When it leads nowhere, the entry is still listed, with
            // all its flags false.
            if (fstatat(dirfd(dir), found->d_name, &target, 0) == 0) {
                entry.isRegularFile = S_ISREG(target.st_mode);
                entry.isFolderOrLinkToOne = S_ISDIR(target.st_mode);
            }
        }
        entries.append(entry);
    }
    closedir(dir);
    return entries;
}

bool exists(const QString &path)
{
    struct stat info;
    // lstat looks at a link itself, so a link whose target is missing still counts.
    return ::lstat(toBytes(path).constData(), &info) == 0;
}

bool move(const QString &from, const QString &to, QString *error)
{
    // Not QFile::rename: it follows a link, and where a rename fails it falls
    // back to copying, which would open a pipe or read a device.
    const QByteArray source = toBytes(from);
    const QByteArray target = toBytes(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without RENAME_NOREPLACE.
    if ((errno == EINVAL || errno == ENOSYS) && !exists(to) && ::rename(source.constData(), target.constData()) == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool setAsideUnreadable(const QString &path, const QString &file, const QDateTime &now)
{
    const QString base = path + QStringLiteral(".unreadable-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    // The time stamp counts whole seconds, so a second file set aside within the same second finds
    // base taken and gets "-2".
    for (int n = 2; exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    QString error;
    if (!move(path, target, &error)) {
        consoleLine(QStringLiteral("Fehler beim Verschieben der unlesbaren %1 %2: %3").arg(file, path, error));
        return false;
    }
    consoleLine(QStringLiteral("Unlesbare %1 verschoben nach: %2").arg(file, target));
    return true;
}

} // namespace FileNames
