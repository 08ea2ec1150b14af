/*
 * Tests DeckFolder in two halves: picturePaths, which lists a deck folder's pictures by name, and
 * decodeFirstPictures, which turns a list of paths into images. Each test writes its files with
 * writeEntry into a temporary folder, calls the code and compares file names, image counts or
 * pixel values. A ConsoleRecorder, set up only after the files are written, shows whether decoding
 * printed anything. The _data slots supply the rows that the test slot of the same name fetches.
 */
#include "ConsoleRecorder.h"
#include "DeckFiles.h"
#include "DeckFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace DeckFiles;

namespace {

// A resource folder with the deck folder Cards/<deck>.
struct Resources
{
    QString deckFolder(const QString &deck) const { return dir.path() + QStringLiteral("/Cards/") + deck; }
    // Removes the whole folder when Resources goes out of scope, so paths from it must not be used
    // afterwards.
    QTemporaryDir dir;
};

// Keeps the order of the paths, so a comparison with the result checks sorting as well as content,
// without the temporary folder's changing path.
QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}

// The fine pictures of a row carry their index in the red channel. PNG stores pixels without loss,
// so the exact value comes back after decoding.
int marker(const QImage &picture)
{
    return qRed(picture.pixel(0, 0));
}

} // namespace

class DeckFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureFiles_data();
    void pictureFiles();
    void namesSortInTheLocale_data();
    void namesSortInTheLocale();
    void decodeFirstPictures_data();
    void decodeFirstPictures();
};

void DeckFolderTest::pictureFiles_data()
{
    QTest::addColumn<QStringList>("entries"); // "name:kind"
    QTest::addColumn<QStringList>("listed");  // in order
    QTest::addColumn<int>("pictures");
    QTest::newRow("extensions in any case")
        << QStringList{"f.jpg:jpg", "b.Png:png", "d.jpeg:jpg", "a.JPG:jpg", "e.png:png", "c.JPEG:jpg"}
        << QStringList{"a.JPG", "b.Png", "c.JPEG", "d.jpeg", "e.png", "f.jpg"} << 6;
    // Real pictures, so only the name keeps them out.
    QTest::newRow("other formats and no extension")
        << QStringList{"a.gif:png", "b.heic:png", "c.tiff:png", "d:png", "e.png.txt:png", "f.bmp:png", "g.png:png"}
        << QStringList{"g.png"} << 1;
    QTest::newRow("hidden files") << QStringList{".hidden.png:png", ".x.jpg:jpg", "shown.png:png"}
                                  << QStringList{"shown.png"} << 1;
    // folder.png is a directory, so a matching name alone is not enough to be listed.
    QTest::newRow("subfolders are not entered")
        << QStringList{"sub/a.png:png", "sub/deeper/b.jpg:jpg", "folder.png:dir", "top.png:png"}
        << QStringList{"top.png"} << 1;
    // Listed by name; only decoding tells them apart.
    QTest::newRow("files that do not decode are skipped")
        << QStringList{"empty.png:empty", "empty.jpg:empty", "text.png:garbage", "text.jpeg:garbage",
                       "fine.png:png", "fine.jpg:jpg"}
        << QStringList{"empty.jpg", "empty.png", "fine.jpg", "fine.png", "text.jpeg", "text.png"} << 2;
    // The content decides how a file is decoded, not its extension, so both count as pictures.
    QTest::newRow("a JPEG named png and a PNG named jpg still decode")
        << QStringList{"swapped.png:jpg", "swapped.jpg:png"} << QStringList{"swapped.jpg", "swapped.png"} << 2;
    QTest::newRow("empty folder") << QStringList{} << QStringList{} << 0;
}

void DeckFolderTest::pictureFiles()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, listed);
    QFETCH(int, pictures);
    Resources r;
    const QString folder = r.deckFolder(QStringLiteral("Mixed"));
    QVERIFY(QDir().mkpath(folder));
    // The index i goes in as the marker, though this test checks only sizes and counts.
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList parts = entries.at(i).split(u':');
        writeEntry(folder, parts.at(0), parts.at(1), i);
    }
    ConsoleRecorder console;
    // A fixed locale keeps the expected order independent of the machine that runs the test.
    const QStringList paths =
        DeckFolder(r.dir.path(), QStringLiteral("Mixed"), QLocale(QLocale::English)).picturePaths();
    QCOMPARE(fileNames(paths), listed);
    // Each path must lie directly in the deck folder, which a bare name could not show.
    for (const QString &path : paths)
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
    // Room for every picture of the folder.
    const QList<QImage> loaded = DeckFolder::decodeFirstPictures(paths, 20);
    QCOMPARE(loaded.size(), pictures);
    for (const QImage &image : loaded)
        QCOMPARE(image.size(), QSize(16, 16));
    // Files that are empty or hold garbage are skipped without a console line.
    QVERIFY(console.lines.isEmpty());
}

void DeckFolderTest::namesSortInTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("sorted");
    // By plain character codes Birne.JPG would come before apfel.png, because capitals have lower
    // codes than small letters.
    const QStringList german{"apfel.png", "Äpfel.png", "Birne.JPG", "birnen.png", "Zitrone.jpeg"};
    QTest::newRow("German: umlauts with their letter, case ignored")
        << QLocale(QLocale::German, QLocale::Germany) << german;
    QTest::newRow("Swedish: umlauts after z")
        << QLocale(QLocale::Swedish, QLocale::Sweden)
        << QStringList{"apfel.png", "Birne.JPG", "birnen.png", "Zitrone.jpeg", "Äpfel.png"};
}

void DeckFolderTest::namesSortInTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, sorted);
    Resources r;
    const QString folder = r.deckFolder(QStringLiteral("Fruit"));
    QVERIFY(QDir().mkpath(folder));
    // Written in an order that matches neither expected list. Every file holds a PNG whatever its
    // extension, since listing looks only at the name.
    for (const char *name : {"Zitrone.jpeg", "birnen.png", "Äpfel.png", "Birne.JPG", "apfel.png"})
        writeEntry(folder, QString::fromUtf8(name), QStringLiteral("png"), 0);
    QCOMPARE(fileNames(DeckFolder(r.dir.path(), QStringLiteral("Fruit"), locale).picturePaths()), sorted);
}

void DeckFolderTest::decodeFirstPictures_data()
{
    // Files "p<i>.png" of the given kinds, in this order; the fine ones are
    // marked with their index. "huge" is refused with a console line, which
    // shows whether it was reached.
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QList<int>>("markers");
    QTest::addColumn<int>("refusals");
    // Five of the eight are fine: 0, 2, 4, 5 and 7. The rows below ask for fewer, exactly as many,
    // and more than that.
    const QStringList mixed{"png", "garbage", "png", "empty", "png", "png", "missing", "png"};
    QTest::newRow("the first fine ones, in order") << mixed << 3 << QList<int>{0, 2, 4} << 0;
    QTest::newRow("all the fine ones") << mixed << 5 << QList<int>{0, 2, 4, 5, 7} << 0;
    QTest::newRow("fewer than wanted") << mixed << 6 << QList<int>{0, 2, 4, 5, 7} << 0;
    // The huge file comes first, so zero refusals proves that not even one file was tried.
    QTest::newRow("none wanted") << QStringList{"huge", "png"} << 0 << QList<int>{} << 0;
    QTest::newRow("nothing decodes") << QStringList{"garbage", "empty", "missing"} << 2 << QList<int>{} << 0;
    QTest::newRow("no files") << QStringList{} << 4 << QList<int>{} << 0;
    QTest::newRow("files after the last one wanted are not read")
        << QStringList{"png", "png", "huge", "huge"} << 2 << QList<int>{0, 1} << 0;
    // File 1 is refused and prints one line, file 2 takes its place, and file 3 is not reached, so
    // there is one refusal and not two.
    QTest::newRow("a refused file is made up for")
        << QStringList{"png", "huge", "png", "huge"} << 2 << QList<int>{0, 2} << 1;
}

void DeckFolderTest::decodeFirstPictures()
{
    QFETCH(QStringList, kinds);
    QFETCH(int, wanted);
    QFETCH(QList<int>, markers);
    QFETCH(int, refusals);
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = QStringLiteral("p%1.png").arg(i);
        paths.append(dir.filePath(name));
        const QString kind = kinds.at(i);
        // A missing file keeps its place in paths, so the index of every later marker still
        // matches its position.
        if (kind != QLatin1String("missing"))
            writeEntry(dir.path(), name, kind == QLatin1String("huge") ? QStringLiteral("hugepng") : kind, i);
    }
    ConsoleRecorder console;
    QList<int> decoded;
    for (const QImage &picture : DeckFolder::decodeFirstPictures(paths, wanted)) {
        QCOMPARE(picture.size(), QSize(16, 16));
        decoded.append(marker(picture));
    }
    QCOMPARE(decoded, markers);
    QCOMPARE(console.lines.size(), refusals);
}

QTEST_GUILESS_MAIN(DeckFolderTest)
#include "tst_deckfolder.moc"
