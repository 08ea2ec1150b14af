// Paints the four built-in card decks into <output>/<deck>/.
// Usage: paint-cards OUTPUT_DIR
#include "Decks.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

namespace {

// Takes the decks in turn: checks that the emoji font has a deck's characters, then empties the
// deck's folder and writes its pictures anew. The first failure ends the run with code 1 and
// leaves the decks already written in place. A card's seed depends only on its deck's folder name
// and its position, so a rerun repeats it.
QTextStream err(stderr);

// The font falls back silently to another family or to empty boxes; a deck with
// such a picture must not be written.
bool emojiFontCovers(const cards::Deck &deck)
{
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);
    // QFontInfo names the family really chosen, QFont only the one asked for.
    if (QFontInfo(font).family() != QLatin1String("Noto Color Emoji")) {
        err << "paint-cards: the font \"Noto Color Emoji\" is not installed (fonts-noto-color-emoji)\n";
        return false;
    }
    const QFontMetrics metrics(font);
    bool ok = true;
    // Goes on after a miss, so one run reports them all. Subjects with a paint function have no
    // characters to check.
    for (const cards::CardSpec &card : deck.cards) {
        for (char32_t codePoint : card.motif.emoji.toUcs4()) {
            if (codePoint == 0xFE0F || codePoint == 0x200D)
                continue;
            if (!metrics.inFontUcs4(codePoint)) {
                err << "paint-cards: " << deck.folder << "/" << card.name << ": U+"
                    << QString::number(codePoint, 16).toUpper() << " is not in the emoji font\n";
                ok = false;
            }
        }
    }
    return ok;
}

// The product wraps at 32 bits. Index 1 mixes in 7919 and index 2 mixes in 15838, so cards of one
// deck get different seeds.
quint32 seedFor(const QString &deck, int index)
{
    quint32 hash = 2166136261u; // FNV-1a over the deck name
    for (QChar ch : deck) {
        hash ^= ch.unicode();
        hash *= 16777619u;
    }
    return hash ^ quint32(index * 7919);
}

bool writeDeck(const cards::Deck &deck, const QDir &output)
{
    if (!output.mkpath(deck.folder)) {
        err << "paint-cards: cannot create " << output.filePath(deck.folder) << "\n";
        return false;
    }
    QDir folder(output.filePath(deck.folder));
    // Start from an empty deck folder so renamed or dropped pictures do not linger.
    for (const QString &old : folder.entryList({"*.png", "*.jpg", "*.jpeg"}, QDir::Files))
        folder.remove(old);

    int index = 0;
    for (const cards::CardSpec &card : deck.cards) {
        ++index;
        // A new generator per card: the numbers one picture uses up do not affect the next.
        cards::Rng rng(seedFor(deck.folder, index));
        const QImage picture = deck.paint(card, rng).convertToFormat(QImage::Format_RGB32);
        // The first card of the 70s deck becomes 01-sunflower.jpg.
        const QString name =
            QStringLiteral("%1-%2.%3").arg(index, 2, 10, QLatin1Char('0')).arg(card.name, deck.extension);
        QImageWriter writer(folder.filePath(name));
        if (deck.extension == QLatin1String("jpg")) {
            writer.setQuality(90);
            writer.setOptimizedWrite(true);
        } else {
            writer.setCompression(9);
        }
        if (!writer.write(picture)) {
            err << "paint-cards: cannot write " << folder.filePath(name) << ": " << writer.errorString() << "\n";
            return false;
        }
    }
    QTextStream(stdout) << deck.folder << ": " << index << " pictures\n";
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication, which picks its platform when constructed; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted only now because QGuiApplication removes Qt's own options from argc.
    if (argc != 2) {
        err << "usage: paint-cards OUTPUT_DIR\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const cards::Deck decks[] = {cards::cyberpunkDeck(), cards::kidsDeck(), cards::seventiesDeck(),
                                 cards::eightiesDeck()};
    for (const cards::Deck &deck : decks) {
        err.flush();
        // With the check first, a deck that fails it keeps its old pictures.
        if (!emojiFontCovers(deck) || !writeDeck(deck, output))
            return 1;
    }
    return 0;
}
