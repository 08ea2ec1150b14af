// A deck folder of fuzzed picture files through DeckFolder: it never crashes,
// it lists exactly the visible files with a deck suffix, and its side-by-side
// decoding gives what decoding the listed files one by one would: the first
// `wanted` that decode, each filled into the card's 512 x 512 square.
//
// The input is split at fileSeparator into up to maxFiles files; the first byte
// of each picks its name (and so whether the deck takes it), the rest is its
// content.
#include "DeckFolder.h"
#include "FuzzCheck.h"
#include "PictureDecoding.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <cstdint>

namespace {

constexpr QByteArrayView fileSeparator("----vendralo-file----");
constexpr int maxFiles = 8;
const QSize cardSize(512, 512);

struct FileName
{
    const char *pattern;
    bool taken; // a deck suffix, not hidden
};
constexpr FileName fileNames[] = {
    {"%1.png", true}, {"%1.PNG", true},  {"%1.jpg", true}, {"%1.JPEG", true},
    {"%1.jpeg", true}, {"%1.gif", false}, {"%1", false},    {".%1.png", false},
};

// The pictures of the smallest board.
constexpr int wanted = 6;

struct Deck
{
    QTemporaryDir resources;
    QString folder = resources.path() + QStringLiteral("/Cards/Fuzz");
};

Deck *deck = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_deck_folder";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    deck = new Deck;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir(deck->folder).removeRecursively();
    QDir().mkpath(deck->folder);

    QByteArrayView rest(data, qsizetype(size));
    QSet<QString> taken;
    for (int i = 0; i < maxFiles && !rest.isEmpty(); ++i) {
        const qsizetype cut = rest.indexOf(fileSeparator);
        const QByteArrayView chunk = cut < 0 ? rest : rest.first(cut);
        rest = cut < 0 ? QByteArrayView() : rest.sliced(cut + fileSeparator.size());
        if (chunk.isEmpty())
            continue;
        const FileName &name = fileNames[uint8_t(chunk.front()) % std::size(fileNames)];
        const QString path = deck->folder + u'/' + QString::fromLatin1(name.pattern).arg(i);
        QFile file(path);
        fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(chunk.sliced(1).toByteArray()) == chunk.size() - 1,
                  "the fuzz file is written");
        file.close();
        if (name.taken)
            taken.insert(QFileInfo(path).fileName());
    }

    const QStringList paths = DeckFolder(deck->resources.path(), QStringLiteral("Fuzz"), QLocale::c()).picturePaths();
    QSet<QString> listed;
    for (const QString &path : paths)
        listed.insert(QFileInfo(path).fileName());
    fuzzCheck(paths.size() == listed.size() && listed == taken, "the deck lists every file with a deck suffix, once");

    QList<QImage> oneByOne;
    for (qsizetype i = 0; i < paths.size() && oneByOne.size() < wanted; ++i) {
        const QImage picture = decodePictureToFill(paths.at(i), cardSize);
        if (!picture.isNull())
            oneByOne.append(picture);
    }
    const QList<QImage> pictures = DeckFolder::decodeFirstPictures(paths, wanted);
    fuzzCheck(pictures == oneByOne, "side by side decodes the first decodable files, in order");
    for (const QImage &picture : pictures) {
        fuzzCheck(!picture.isNull() && picture.width() <= cardSize.width() && picture.height() <= cardSize.height(),
                  "every picture fits the card");
    }
    return 0;
}
