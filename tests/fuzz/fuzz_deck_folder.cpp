// A deck folder of fuzzed picture files through the deck loader: it never
// crashes, and it returns as many pictures as the round needs or as there are
// decodable files with a deck suffix, whichever is fewer, each one filled into
// the card's 512 x 512 square.
//
// The input is split at fileSeparator into up to maxFiles files; the first byte
// of each picks its name (and so whether the loader may take it), the rest is
// its content.
#include "FuzzCheck.h"
#include "MemoryGame.h"
#include "PictureDecoding.h"
#include "Settings.h"
#include "TestServices.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdint>
#include <memory>

struct MemoryGameInternals
{
    static QList<QImage> loadImagesFromBundle(MemoryGame &game) { return game.loadImagesFromBundle(); }
};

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

struct Deck
{
    TestServices services;
    std::unique_ptr<MemoryGame> game;
    QString folder;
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
    deck->services.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Fuzz"));
    deck->folder = deck->services.resourceDirectory + QStringLiteral("/Cards/Fuzz");
    deck->game = std::make_unique<MemoryGame>(deck->services.services());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir(deck->folder).removeRecursively();
    QDir().mkpath(deck->folder);

    QByteArrayView rest(data, qsizetype(size));
    int decodable = 0;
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
        if (name.taken && !decodePictureToFill(path, cardSize).isNull())
            ++decodable;
    }

    const QList<QImage> pictures = MemoryGameInternals::loadImagesFromBundle(*deck->game);
    fuzzCheck(pictures.size() == std::min(decodable, deck->game->pairsPerRound()),
              "the loader takes every decodable deck file, up to the pairs of a round");
    for (const QImage &picture : pictures) {
        fuzzCheck(!picture.isNull() && picture.width() <= cardSize.width() && picture.height() <= cardSize.height(),
                  "every picture fits the card");
    }
    return 0;
}
