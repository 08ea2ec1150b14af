// The desktop stand-ins the engine deals from: the Pictures folder as photo
// library, the decoding of pictures to card size, and the console lines.
#include "ConsoleLine.h"
#include "DeckFiles.h"
#include "FileNames.h"
#include "HeifFiles.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "PictureDecoding.h"
#include "PicturesFolderLibrary.h"
#include "RegularFile.h"
#include "Settings.h"
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets PhotoAuthorization be a column type for addColumn and QFETCH. It stands at global scope,
// outside the unnamed namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(PhotoAuthorization)

namespace {

// With no format given, QImage picks one from the file suffix. QVERIFY in a helper records the
// failure but returns only from the helper, so the calling test runs on.
void savePicture(const QString &path, const QSize &size = QSize(40, 30), const char *format = nullptr)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path, format));
}

// Empty bytes count as a failure and, through the short-circuit, leave no file behind. An encoder
// that yields nothing therefore fails the test here, not later at the decoding.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The default text is no image data whatever the suffix says, so a file can look like a picture by
// name and still not decode. An empty text leaves a file of zero bytes.
void writeText(const QString &path, const QByteArray &text = "no picture")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A JPEG at a path given as bytes, which need not be UTF-8.
void savePictureAtBytes(const QByteArray &path)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Encoded in memory first, because QImage::save takes its path as a QString and the point here
    // is to choose the exact bytes of the name.
    DeckFiles::writeAtBytes(path, DeckFiles::encoded(image, "JPEG"));
}

// A solo game by Ada dealt from library, with t's other services.
std::unique_ptr<MemoryGame> startedGame(const TestServices &t, PhotoLibrary &library)
{
    // Only the local copy of the services is pointed at the given library. The game gets a plain
    // pointer to it, so the caller keeps the library and t alive as long as the game.
    Services services = t.services();
    services.photoLibrary = &library;
    auto game = std::make_unique<MemoryGame>(services);
    game->setPlayerName(QStringLiteral("Ada"));
    game->startNewGame();
    return game;
}

// A question the user answers at once with what answer() gives.
template <typename F>
PicturesFolderLibrary::AccessQuestion answering(F answer)
{
    // The callable is copied into the question, but what it captured by reference, such as a
    // counter, stays shared with the test. Since done runs before the question returns, request()
    // can read its result straight away.
    return [answer](std::function<void(std::optional<bool>)> done) mutable { done(answer()); };
}

// The status a request gives when it is answered before it returns; a value
// outside the enumeration when it is still waiting.
PhotoAuthorization request(PicturesFolderLibrary &library)
{
    // The callback writes to this local by reference, so it must run before the function returns
    // or not at all. That is why questionAnsweredLater calls requestAuthorization itself, with a
    // variable that lives long enough.
    std::optional<PhotoAuthorization> answer;
    library.requestAuthorization([&answer](PhotoAuthorization status) { answer = status; });
    return answer.value_or(static_cast<PhotoAuthorization>(-1));
}

// Sorting makes the comparison independent of the order in which a walk delivers files. QString
// compares by code unit, capitals before small letters: "Zoo/Cats/c.png" comes before "Zoo/b.png",
// and both before "a.png". Expected lists have to be written in that order.
QStringList relativeTo(const QString &root, QStringList paths)
{
    for (QString &p : paths)
        p = QDir(root).relativeFilePath(p);
    paths.sort();
    return paths;
}

// The extent of the green disc along the middle row and column, and its centre.
struct Disc
{
    int width = 0;
    int height = 0;
    QPointF centre;
};

// Only one row and one column are scanned, which is enough for a disc near the middle: a distorted
// picture gives unequal extents and an off-centre cut moves the centre.
Disc measureDisc(const QImage &image)
{
    // The limits fit the colours decodedToFill paints, green (0, 220, 0) on red (200, 40, 40). A
    // blended edge pixel counts once it is more than two thirds green: an even mix, (100, 130,
    // 20), fails the green limit of 160.
    auto green = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.green() > 160 && c.red() < 100 && c.blue() < 100;
    };
    // -1 marks an edge not met yet. If no green is found at all, the extent comes out as 1 and the
    // centre as (-1, -1), far from a real disc's values.
    int left = -1, right = -1, top = -1, bottom = -1;
    const int midY = image.height() / 2;
    const int midX = image.width() / 2;
    for (int x = 0; x < image.width(); ++x) {
        if (green(x, midY)) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        if (green(midX, y)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    // Both edge pixels belong to the disc, hence the + 1. Green from 51 to 460 gives a width of
    // 410 and a centre of 255.5, half a pixel below the 256 that is half of a 512 pixel image.
    return {right - left + 1, bottom - top + 1, QPointF((left + right) / 2.0, (top + bottom) / 2.0)};
}

} // namespace

// The fixture for these tests. Qt Test calls init() before every test function and every data row,
// so each starts with a new temporary folder, an empty settings store and an empty Pictures
// folder. Functions ending in _data supply the rows for the function of the same name.
class PicturesFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void authorizationStatus_data();
    void authorizationStatus();
    void askingOnce_data();
    void askingOnce();
    void noQuestionToAsk();
    void questionAnsweredLater();
    void unansweredQuestionIsAskedAgain();
    void restrictedIsNeverAsked();
    void albums();
    void libraryAndAlbumAssets();
    void laterWalksSeeEveryChange();
    void decodedToFill_data();
    void decodedToFill();
    void decodingFailures();
    void gameDealsFromAnAlbum();
    void everyPhotoFormatIsDealt();
    void namesThatAreNotUtf8AreFound();
    void fileNamesKeepEveryByte_data();
    void fileNamesKeepEveryByte();
    void consoleLinesReachStandardOutput();

private:
    // Declared before the settings store, so it is destroyed after it: the folder still exists
    // when the store whose file lies in it goes away.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    QString m_root;
};

void PicturesFolderTest::init()
{
    // The folder comes first because the settings file and the Pictures path are both derived from
    // it.
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<SettingsStore>(m_dir->filePath(QStringLiteral("settings.ini")));
    m_root = m_dir->filePath(QStringLiteral("Pictures"));
    // The root has to exist, since a missing one makes the library Restricted. Tests of that case
    // use another path, NoPictures, which is never created.
    QDir().mkpath(m_root);
}

void PicturesFolderTest::authorizationStatus_data()
{
    QTest::addColumn<QString>("root"); // "missing", "file" or "folder"
    QTest::addColumn<QString>("stored"); // "<none>": nothing stored
    QTest::addColumn<PhotoAuthorization>("status");
    using A = PhotoAuthorization;
    QTest::newRow("never asked") << "folder" << "<none>" << A::NotDetermined;
    QTest::newRow("allowed") << "folder" << "authorized" << A::Authorized;
    QTest::newRow("refused") << "folder" << "denied" << A::Denied;
    // A stored word that is neither "authorized" nor "denied" counts as no answer, so damaged
    // settings lead to a new question and not to silent access or refusal.
    QTest::newRow("unknown answer asks again") << "folder" << "maybe" << A::NotDetermined;
    QTest::newRow("no Pictures folder") << "missing" << "<none>" << A::Restricted;
    // The state of the folder outranks the stored answer: an earlier "authorized" does not help
    // when there is no folder to read, or when a file stands in its place.
    QTest::newRow("no Pictures folder, allowed before") << "missing" << "authorized" << A::Restricted;
    QTest::newRow("Pictures is a file") << "file" << "authorized" << A::Restricted;
}

void PicturesFolderTest::authorizationStatus()
{
    QFETCH(QString, root);
    QFETCH(QString, stored);
    QFETCH(PhotoAuthorization, status);
    QString path = m_root;
    if (root == QLatin1String("missing")) {
        path = m_dir->filePath(QStringLiteral("NoPictures"));
    } else if (root == QLatin1String("file")) {
        path = m_dir->filePath(QStringLiteral("PicturesFile"));
        writeText(path);
    }
    // Stored before the library is built, so the row holds whether the library reads the setting
    // in its constructor or on each call.
    if (stored != QLatin1String("<none>"))
        m_settings->setString(PicturesFolderLibrary::accessKey, stored);
    PicturesFolderLibrary library(m_settings.get(), path);
    QCOMPARE(library.authorizationStatus(), status);
}

void PicturesFolderTest::askingOnce_data()
{
    QTest::addColumn<bool>("allow");
    QTest::addColumn<PhotoAuthorization>("status");
    QTest::addColumn<QString>("stored");
    QTest::newRow("allowed") << true << PhotoAuthorization::Authorized << "authorized";
    QTest::newRow("refused") << false << PhotoAuthorization::Denied << "denied";
}

void PicturesFolderTest::askingOnce()
{
    QFETCH(bool, allow);
    QFETCH(PhotoAuthorization, status);
    QFETCH(QString, stored);
    int asked = 0;
    {
        // The first library lives only in this block. What is checked afterwards must come from
        // the settings, not from an answer kept in the object.
        PicturesFolderLibrary library(m_settings.get(), m_root);
        library.setAccessQuestion(answering([&] {
            ++asked;
            return allow;
        }));
        QCOMPARE(request(library), status);
        // The second request has to give the same status without the question; the count of 1
        // below proves it.
        QCOMPARE(request(library), status);
        QCOMPARE(library.authorizationStatus(), status);
    }
    QCOMPARE(asked, 1);
    QCOMPARE(m_settings->string(PicturesFolderLibrary::accessKey), std::optional<QString>(stored));
    // The answer outlives the program.
    SettingsStore reopened(m_settings->fileName());
    PicturesFolderLibrary later(&reopened, m_root);
    later.setAccessQuestion(answering([&] {
        ++asked;
        // The opposite answer on purpose: were the question put again, the status would flip as
        // well as the count.
        return !allow;
    }));
    QCOMPARE(request(later), status);
    QCOMPARE(asked, 1);
}

void PicturesFolderTest::questionAnsweredLater()
{
    // The question returns at once; the request is answered when the user is.
    PicturesFolderLibrary library(m_settings.get(), m_root);
    std::function<void(std::optional<bool>)> pending;
    // The question only keeps the callback, as a dialog would while it is open. The request must
    // stay open until pending is called.
    library.setAccessQuestion([&](std::function<void(std::optional<bool>)> answer) { pending = std::move(answer); });
    std::optional<PhotoAuthorization> answered;
    library.requestAuthorization([&](PhotoAuthorization status) { answered = status; });
    QVERIFY(pending);
    QVERIFY(!answered);
    // While the question is open nothing is decided, so the status must not yet read as allowed or
    // denied.
    QCOMPARE(library.authorizationStatus(), PhotoAuthorization::NotDetermined);
    pending(true);
    QCOMPARE(answered, std::optional<PhotoAuthorization>(PhotoAuthorization::Authorized));
    QCOMPARE(library.authorizationStatus(), PhotoAuthorization::Authorized);
    QCOMPARE(m_settings->string(PicturesFolderLibrary::accessKey), std::optional<QString>(QStringLiteral("authorized")));
}

// Without a question set, the request is answered Denied at once, but nothing is stored. The
// status stays NotDetermined, so a later request can still ask.
void PicturesFolderTest::noQuestionToAsk()
{
    PicturesFolderLibrary library(m_settings.get(), m_root);
    QCOMPARE(request(library), PhotoAuthorization::Denied);
    QCOMPARE(library.authorizationStatus(), PhotoAuthorization::NotDetermined);
    QVERIFY(!m_settings->contains(PicturesFolderLibrary::accessKey));
}

// An answer of nullopt, a question closed without a choice, denies this one request and is not
// remembered. The second question replaces the first and is really put, hence two askings in all.
void PicturesFolderTest::unansweredQuestionIsAskedAgain()
{
    PicturesFolderLibrary library(m_settings.get(), m_root);
    int asked = 0;
    library.setAccessQuestion(answering([&]() -> std::optional<bool> {
        ++asked;
        return std::nullopt;
    }));
    QCOMPARE(request(library), PhotoAuthorization::Denied);
    QCOMPARE(library.authorizationStatus(), PhotoAuthorization::NotDetermined);
    QVERIFY(!m_settings->contains(PicturesFolderLibrary::accessKey));
    library.setAccessQuestion(answering([&]() -> std::optional<bool> {
        ++asked;
        return true;
    }));
    QCOMPARE(request(library), PhotoAuthorization::Authorized);
    QCOMPARE(asked, 2);
}

// With no folder there is nothing to allow: the request ends as Restricted before any question,
// and no answer is stored that would count once the folder appears.
void PicturesFolderTest::restrictedIsNeverAsked()
{
    PicturesFolderLibrary library(m_settings.get(), m_dir->filePath(QStringLiteral("NoPictures")));
    bool asked = false;
    library.setAccessQuestion(answering([&] {
        asked = true;
        return true;
    }));
    QCOMPARE(request(library), PhotoAuthorization::Restricted);
    QVERIFY(!asked);
    QVERIFY(!m_settings->contains(PicturesFolderLibrary::accessKey));
}

void PicturesFolderTest::albums()
{
    // Only visible folders directly below the root become albums, even empty ones such as holiday.
    // The hidden .thumbnails, the nested Zoo/Lions and the loose picture must not show up.
    for (const char *folder : {"holiday", "Birthday 2026", "Zoo", ".thumbnails", "Zoo/Lions"})
        QDir().mkpath(m_root + u'/' + QLatin1String(folder));
    savePicture(m_root + QStringLiteral("/loose.png"));
    PicturesFolderLibrary library(m_settings.get(), m_root);
    QStringList titles;
    for (const PhotoAlbum &album : library.userAlbums()) {
        QVERIFY(album.title.has_value());
        titles.append(*album.title);
        // The identifier is the path of the folder and the title its name, so root plus title must
        // lead to the same place.
        QCOMPARE(QFileInfo(album.identifier).absoluteFilePath(), QDir(m_root).absoluteFilePath(*album.title));
    }
    // Compared in the order delivered, without sorting. Case is ignored: by code unit "Zoo" would
    // come before "holiday".
    QCOMPARE(titles, (QStringList{"Birthday 2026", "holiday", "Zoo"}));
}

void PicturesFolderTest::libraryAndAlbumAssets()
{
    savePicture(m_root + QStringLiteral("/top.png"));
    savePicture(m_root + QStringLiteral("/UPPER.JPG"), QSize(40, 30), "JPEG");
    savePicture(m_root + QStringLiteral("/Zoo/lion.jpg"));
    savePicture(m_root + QStringLiteral("/Zoo/Cats/tiger.png"));
    savePicture(m_root + QStringLiteral("/Zoo/.hidden.png"));
    savePicture(m_root + QStringLiteral("/.cache/thumb.png"));
    writeText(m_root + QStringLiteral("/Zoo/notes.txt"));
    writeText(m_root + QStringLiteral("/Zoo/clip.mp4"));
    writeText(m_root + QStringLiteral("/readme"));
    PicturesFolderLibrary library(m_settings.get(), m_root);

    // The whole library is searched at any depth but holds only picture files. Hidden files,
    // everything below hidden folders, and other file types are left out.
    QCOMPARE(relativeTo(m_root, library.imageAssets()),
             (QStringList{"UPPER.JPG", "Zoo/Cats/tiger.png", "Zoo/lion.jpg", "top.png"}));
    const QList<PhotoAlbum> albums = library.userAlbums();
    QCOMPARE(albums.size(), 1);
    // An album holds every kind of file, as a library album holds videos too.
    QCOMPARE(relativeTo(m_root, library.assetsInAlbum(albums.first())),
             (QStringList{"Zoo/Cats/tiger.png", "Zoo/clip.mp4", "Zoo/lion.jpg", "Zoo/notes.txt"}));
    // Album listings do not filter by type, so a request for an asset that is no picture has to
    // end in a null image, which the caller must expect.
    QVERIFY(library.requestImage(m_root + QStringLiteral("/Zoo/clip.mp4"), QSize(512, 512)).isNull());
}

void PicturesFolderTest::laterWalksSeeEveryChange()
{
    savePicture(m_root + QStringLiteral("/a.png"));
    savePicture(m_root + QStringLiteral("/Zoo/b.png"));
    savePicture(m_root + QStringLiteral("/Zoo/Cats/c.png"));
    // Every folder last changed an hour ago, as a Pictures folder mostly is.
    const auto age = [this] {
        const qint64 hourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
        QStringList folders{m_root};
        // Walks the tree by index because the list grows inside the loop. An append may move the
        // elements, which would break iterators, and so the folder is held as a copy.
        for (qsizetype i = 0; i < folders.size(); ++i) {
            const QString folder = folders.at(i);
            for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
                folders.append(folder + u'/' + name);
            // The first entry is the access time, the second the modification time. Files added or
            // removed change the modification time of their folder.
            const struct timespec times[2] = {{hourAgo, 0}, {hourAgo, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0);
        }
    };
    // The folders were only just made, and recent ones are listed at every walk. Ageing them first
    // lets the library keep its listing, so that the steps below really test it.
    age();
    PicturesFolderLibrary library(m_settings.get(), m_root);
    QCOMPARE(relativeTo(m_root, library.imageAssets()), (QStringList{"Zoo/Cats/c.png", "Zoo/b.png", "a.png"}));

    // Each change is in a folder the last walk listed, and the next one sees it.
    savePicture(m_root + QStringLiteral("/Zoo/Cats/d.png"));
    QCOMPARE(relativeTo(m_root, library.imageAssets()),
             (QStringList{"Zoo/Cats/c.png", "Zoo/Cats/d.png", "Zoo/b.png", "a.png"}));
    age();
    // Removing b.png changes the time of Zoo only. Zoo/Cats is unchanged, yet its files must still
    // be in the result.
    QVERIFY(QFile::remove(m_root + QStringLiteral("/Zoo/b.png")));
    QCOMPARE(relativeTo(m_root, library.imageAssets()), (QStringList{"Zoo/Cats/c.png", "Zoo/Cats/d.png", "a.png"}));
    age();
    savePicture(m_root + QStringLiteral("/Zoo/New/e.png"));
    QCOMPARE(relativeTo(m_root, library.imageAssets()),
             (QStringList{"Zoo/Cats/c.png", "Zoo/Cats/d.png", "Zoo/New/e.png", "a.png"}));
    age();
    // The rename shows in the parent, Zoo, while the files inside Cats stay as they were. What was
    // kept for Zoo/Cats must fall out of the result along with its name.
    QVERIFY(QDir(m_root).rename(QStringLiteral("Zoo/Cats"), QStringLiteral("Zoo/.Cats")));
    QCOMPARE(relativeTo(m_root, library.imageAssets()), (QStringList{"Zoo/New/e.png", "a.png"}));
    // Changed within the last seconds, a folder is listed at every walk: a
    // second change in the same tick of its clock would leave its time as it was.
    savePicture(m_root + QStringLiteral("/f.png"));
    QCOMPARE(relativeTo(m_root, library.imageAssets()), (QStringList{"Zoo/New/e.png", "a.png", "f.png"}));

    // What a kept walk saves: unchanged folders are not listed again, so a
    // file slipped in with its folder's time put back is not seen.
    age();
    // This call is needed for its walk as well as its count: it makes the library take note of the
    // aged times, against which the next walk compares.
    QCOMPARE(library.imageAssets().size(), 3);
    savePicture(m_root + QStringLiteral("/g.png"));
    age();
    QCOMPARE(relativeTo(m_root, library.imageAssets()), (QStringList{"Zoo/New/e.png", "a.png", "f.png"}));
    // The album of the same folder is a walk of its own.
    QCOMPARE(relativeTo(m_root, library.assetsInAlbum(PhotoAlbum{m_root + QStringLiteral("/Zoo"), QStringLiteral("Zoo")})),
             (QStringList{"Zoo/New/e.png"}));
}

// The expected size has the shape of the target but never more pixels than the picture offers.
// Filling a 512 square from 1600 x 900 takes the larger factor, 512 / 900, giving about 910 x 512,
// and some 199 columns go on each side.
void PicturesFolderTest::decodedToFill_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");
    const QSize card(512, 512);
    QTest::newRow("landscape photo") << QSize(1600, 900) << QByteArray("JPEG") << card << QSize(512, 512);
    QTest::newRow("portrait photo") << QSize(900, 1600) << QByteArray("JPEG") << card << QSize(512, 512);
    QTest::newRow("landscape PNG") << QSize(1200, 700) << QByteArray("PNG") << card << QSize(512, 512);
    QTest::newRow("square, large") << QSize(2000, 2000) << QByteArray("PNG") << card << QSize(512, 512);
    // The largest square in 300 x 200 is 200 x 200, and it is delivered as it is, without scaling
    // up to the card.
    QTest::newRow("small picture is not enlarged") << QSize(300, 200) << QByteArray("PNG") << card << QSize(200, 200);
    QTest::newRow("exactly card size") << QSize(512, 512) << QByteArray("PNG") << card << QSize(512, 512);
    // The factor is the larger of 0.512 and 0.256, so the square becomes 512 x 512 and loses 128
    // rows at the top and at the bottom.
    QTest::newRow("wide target") << QSize(1000, 1000) << QByteArray("JPEG") << QSize(512, 256) << QSize(512, 256);
    QTest::newRow("landscape HEIC") << QSize(1200, 700) << QByteArray("HEIC") << card << QSize(512, 512);
    QTest::newRow("portrait HEIC, wide target") << QSize(600, 1000) << QByteArray("HEIC") << QSize(512, 256)
                                                << QSize(512, 256);
    QTest::newRow("small HEIC is not enlarged") << QSize(300, 200) << QByteArray("HEIC") << card << QSize(200, 200);
}

void PicturesFolderTest::decodedToFill()
{
    QFETCH(QSize, picture);
    QFETCH(QByteArray, format);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);
    // A centred disc tells whether the cut is centred and the picture undistorted.
    QImage image(picture, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    {
        // The painter has its own block so that it has finished with the image before the image is
        // encoded.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 220, 0));
        const qreal r = 0.4 * std::min(picture.width(), picture.height());
        p.drawEllipse(QPointF(picture.width() / 2.0, picture.height() / 2.0), r, r);
    }
    const QString path = m_dir->filePath(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
    // HEIC goes through heicBytes, the other formats through QImage::save. An empty result from
    // the encoder makes writeBytes return false and the row fail here.
    if (format == "HEIC")
        QVERIFY(writeBytes(path, heicBytes(image)));
    else
        QVERIFY(image.save(path, format.constData(), 95));

    const QImage decoded = decodePictureToFill(path, target);
    QCOMPARE(decoded.size(), expected);
    const Disc disc = measureDisc(decoded);
    // Worked out from the expected size, not the target, so pictures that are not enlarged fit
    // too: 300 x 200 cut to 200 x 200 gives a factor of 1 and a disc of 0.8 * 200 = 160 pixels.
    const double scale = std::max(double(expected.width()) / picture.width(), double(expected.height()) / picture.height());
    const double diameter = 0.8 * std::min(picture.width(), picture.height()) * scale;
    // The cut may clip the disc: at 512 x 256 the 1000 pixel square gives a diameter of 409.6, so
    // 410 is about the width but 256 the height. Three pixels are allowed for soft edges and
    // rounding.
    QVERIFY2(std::abs(disc.width - std::min<double>(diameter, expected.width())) <= 3, qPrintable(QString::number(disc.width)));
    QVERIFY2(std::abs(disc.height - std::min<double>(diameter, expected.height())) <= 3, qPrintable(QString::number(disc.height)));
    QVERIFY(std::abs(disc.centre.x() - expected.width() / 2.0) <= 2);
    QVERIFY(std::abs(disc.centre.y() - expected.height() / 2.0) <= 2);

    // The same cut for a picture already in memory.
    QCOMPARE(cropToFill(image, target).size(), expected);
}

// Each way to fail gives a null image: no bytes, wrong content behind a picture suffix, no file,
// and a folder in place of a file.
void PicturesFolderTest::decodingFailures()
{
    const QString empty = m_dir->filePath(QStringLiteral("empty.jpg"));
    writeText(empty, QByteArray());
    const QString text = m_dir->filePath(QStringLiteral("text.png"));
    writeText(text);
    QVERIFY(decodePictureToFill(empty, QSize(512, 512)).isNull());
    QVERIFY(decodePictureToFill(text, QSize(512, 512)).isNull());
    QVERIFY(decodePictureToFill(m_dir->filePath(QStringLiteral("missing.png")), QSize(512, 512)).isNull());
    QVERIFY(decodePictureToFill(m_dir->path(), QSize(512, 512)).isNull());
}

void PicturesFolderTest::gameDealsFromAnAlbum()
{
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, photoAlbumDeckPrefix + QStringLiteral("Zoo"));
    for (int i = 0; i < 8; ++i)
        savePicture(QStringLiteral("%1/Zoo/animal%2.jpg").arg(m_root).arg(i), QSize(800, 600), "JPEG");
    // Built on t's settings, not m_settings, so the deck choice and the access answer are in the
    // same store the game uses.
    PicturesFolderLibrary library(t.settings.get(), m_root);
    int asked = 0;
    library.setAccessQuestion(answering([&] {
        ++asked;
        return true;
    }));
    const auto game = startedGame(t, library);
    // Twelve cards are six pairs, so the eight pictures in the album are more than enough.
    QCOMPARE(game->cards().size(), 12);
    for (const MemoryCard &card : game->cards())
        QCOMPARE(card.image.size(), QSize(512, 512));
    // A new round needs access again, but the stored answer serves: the question has been put just
    // once.
    game->startNewGame();
    QCOMPARE(asked, 1);

    // Refused once, the library stays closed and every round says why.
    t.settings->setString(PicturesFolderLibrary::accessKey, QStringLiteral("denied"));
    game->startNewGame();
    QVERIFY(game->cards().isEmpty());
    // The alerts are posted to the scheduler, so they reach the history only when its queue is
    // run.
    t.scheduler.runPosted();
    QCOMPARE(t.alerts.history().size(), 2);
    QCOMPARE(t.alerts.history().first().message, qtTrId("iphoto_access_denied"));
}

// The formats photos come in, each a colour of its own: the smallest board
// needs six pairs, so a deal of "All my pictures" takes every one of them.
void PicturesFolderTest::everyPhotoFormatIsDealt()
{
    const QList<std::pair<QString, QColor>> photos = {
        {QStringLiteral("camera.jpg"), QColor(220, 40, 40)},    {QStringLiteral("Trips/screen.png"), QColor(40, 200, 40)},
        {QStringLiteral("web.webp"), QColor(40, 40, 220)},      {QStringLiteral("Trips/scan.tiff"), QColor(220, 220, 40)},
        {QStringLiteral("phone.heic"), QColor(220, 40, 220)},   {QStringLiteral("Trips/Phone.HEIF"), QColor(40, 220, 220)},
    };
    for (const auto &[name, colour] : photos) {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_root + u'/' + name;
        // In lower case, so that Phone.HEIF takes the same way as phone.heic; the file itself
        // keeps its capitals, which the library has to cope with.
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffix.startsWith(QStringLiteral("hei"))) {
            QVERIFY2(writeBytes(path, heicBytes(image)), "libheif has no HEVC encoder");
        } else {
            QDir().mkpath(QFileInfo(path).path());
            QVERIFY2(image.save(path, suffix.toLatin1().constData()), qPrintable(name));
        }
    }
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    PicturesFolderLibrary library(t.settings.get(), m_root);
    library.setAccessQuestion(answering([] { return true; }));
    // Checked before the deal, so that a format missing from the walk is told apart from one that
    // fails to decode.
    QCOMPARE(library.imageAssets().size(), photos.size());
    const auto game = startedGame(t, library);
    QCOMPARE(game->cards().size(), 12);

    QSet<QString> dealt;
    for (const MemoryCard &card : game->cards()) {
        QCOMPARE(card.image.size(), QSize(512, 512));
        const QColor centre = card.image.pixelColor(256, 256);
        for (const auto &[name, colour] : photos) {
            // Lossy formats shift colours a little, hence the margin. Any two of the six colours
            // differ by 180 in at least one channel, so a card cannot match two photos.
            if (std::abs(centre.red() - colour.red()) < 24 && std::abs(centre.green() - colour.green()) < 24
                && std::abs(centre.blue() - colour.blue()) < 24)
                dealt.insert(name);
        }
    }
    // A set counts both cards of a pair once: twelve cards must yield six different names.
    QCOMPARE(dealt.size(), photos.size());
}

void PicturesFolderTest::namesThatAreNotUtf8AreFound()
{
    // Latin-1 names below the Pictures folder, and an album folder with one.
    const QByteArray root = QFile::encodeName(m_root);
    savePictureAtBytes(root + "/M\xfcller.jpg");
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("/Zoo")));
    savePictureAtBytes(root + "/Zoo/L\xf6we.jpg");
    // Made with the system call to set the raw byte. The literal is split because "c" is a hex
    // digit and would otherwise be read as part of the escape.
    QVERIFY(::mkdir(root + "/B\xfc" "cher", 0755) == 0);
    for (int i = 0; i < 6; ++i)
        savePictureAtBytes(root + "/B\xfc" "cher/Seite " + QByteArray::number(i) + "\xe9.jpg");
    PicturesFolderLibrary library(m_settings.get(), m_root);

    const QStringList assets = library.imageAssets();
    // One picture in the root, one in Zoo and six in the album folder.
    QCOMPARE(assets.size(), 8);
    // Listing is not enough: each name must lead back to its file. The pictures are 40 x 30, so a
    // square cut without enlarging gives 30 x 30.
    for (const QString &asset : assets)
        QCOMPARE(library.requestImage(asset, QSize(512, 512)).size(), QSize(30, 30));

    // The album is shown, and found again, by its name as Qt reads it.
    const QString title = QFile::decodeName(QByteArray("B\xfc" "cher"));
    QStringList titles;
    for (const PhotoAlbum &album : library.userAlbums())
        titles.append(album.title.value_or(QString()));
    QCOMPARE(titles, (QStringList{title, QStringLiteral("Zoo")}));

    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, photoAlbumDeckPrefix + title);
    // Access is granted in advance, because this library is given no question and would otherwise
    // deny the request.
    t.settings->setString(PicturesFolderLibrary::accessKey, QStringLiteral("authorized"));
    PicturesFolderLibrary dealt(t.settings.get(), m_root);
    const auto game = startedGame(t, dealt);
    QCOMPARE(game->cards().size(), 12);
}

void PicturesFolderTest::fileNamesKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("ASCII") << QByteArray("picture 1.png");
    QTest::newRow("UTF-8") << QByteArray("B\xc3\xbc" "cher \xf0\x9f\x98\x80.jpg");
    QTest::newRow("Latin-1") << QByteArray("M\xfcller.jpg");
    // These are the surrogates D800 and DC80, each encoded by itself. A lenient reader would join
    // them into U+10080, which is written back as four other bytes, and the file would be lost.
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80\xed\xb2\x80.png");
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf" "b.png");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80.png");
    // The first two bytes of a three-byte sequence: with the name ending there, both have to be
    // kept one by one.
    QTest::newRow("cut short") << QByteArray("x\xe2\x82");
    QTest::newRow("byte order mark after a kept byte") << QByteArray("\xff\xef\xbb\xbf.png");
    // U+10080 is written with the low surrogate U+DC80, which also stands for a kept 0x80.
    QTest::newRow("kept byte after U+10080") << QByteArray("\xf0\x90\x82\x80\x80\x80");
    // In rising order no lead byte is followed by a continuation byte, so none of the 128 bytes
    // forms a character and each must be kept singly. The counter is an int because a char could
    // not pass 0xff to end the loop.
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        for (int b = 0x80; b <= 0xff; ++b)
            all += char(b);
        return all;
    }();
}

void PicturesFolderTest::fileNamesKeepEveryByte()
{
    QFETCH(QByteArray, name);
    const QString path = FileNames::fromBytes(name);
    // The rule for the whole table: bytes to QString and back gives the same bytes, valid UTF-8 or
    // not.
    QCOMPARE(FileNames::toBytes(path), name);
    // Where the name is UTF-8, it reads as Qt reads it.
    if (QUtf8StringView(name).isValidUtf8())
        QCOMPARE(path, QString::fromUtf8(name));

    // And the file opens, and lists, under that name.
    const QByteArray onDisk = QFile::encodeName(m_dir->path()) + '/' + name;
    // The file is created from the raw bytes, without FileNames, so the open and the listing below
    // are tested against a name the class had no part in making.
    const int fd = ::open(onDisk.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    const int opened = RegularFile::open(m_dir->path() + u'/' + path);
    QVERIFY(opened >= 0);
    ::close(opened);
    QStringList listed;
    // A folder that cannot be listed gives an empty list here, so the check below fails plainly.
    // It asks for contains, not equality, because the Pictures folder made by init() is listed as
    // well.
    for (const FileNames::Entry &entry : FileNames::list(m_dir->path()).value_or(QList<FileNames::Entry>()))
        listed.append(entry.name);
    QVERIFY(listed.contains(path));
}

void PicturesFolderTest::consoleLinesReachStandardOutput()
{
    const QString capture = m_dir->filePath(QStringLiteral("stdout.txt"));
    // Text still in the buffer belongs to the real output. Unflushed, it would end up in the
    // captured file and spoil the comparison.
    std::fflush(stdout);
    // Keeps a second descriptor for the real output, without which it could not be restored after
    // the redirection.
    const int saved = dup(STDOUT_FILENO);
    FILE *file = std::fopen(QFile::encodeName(capture).constData(), "w");
    QVERIFY(file);
    dup2(fileno(file), STDOUT_FILENO);
    consoleLine(QStringLiteral("Sounddatei Sounds/done.mp3 nicht gefunden"));
    consoleLine(QStringLiteral("Ordnerinhalt konnte nicht gelesen werden: /tmp/Bücher"));
    // Must come before the descriptor is put back: lines still buffered would otherwise go to the
    // real output and be missing from the file.
    std::fflush(stdout);
    // Restored before any further check, so that Qt Test's own messages are not written into the
    // captured file.
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::fclose(file);
    QFile written(capture);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Read as UTF-8, the file must hold both lines in order, each ended by one line break, with
    // the umlaut intact.
    QCOMPARE(QString::fromUtf8(written.readAll()),
             QStringLiteral("Sounddatei Sounds/done.mp3 nicht gefunden\n"
                            "Ordnerinhalt konnte nicht gelesen werden: /tmp/Bücher\n"));
}

// Runs with a QCoreApplication, so no display is needed; QImage, and QPainter drawing shapes on
// it, work without one. The moc output is included below because the Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_GUILESS_MAIN(PicturesFolderTest)
#include "tst_picturesfolder.moc"
