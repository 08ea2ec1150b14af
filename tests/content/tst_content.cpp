// Checks the shipped content: the four card decks, the sound effects, the logo
// and the application icon, as the game and the desktop will read them.
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

// The macro has to be a string literal, as it is joined with the next one at compile time. The
// files are read from the source tree, not from resources built into a program.
QString resourcePath(const QString &relative)
{
    return QStringLiteral(VENDRALO_SOURCE_DIR "/resources/") + relative;
}

// What the deck loader accepts: direct, visible files with these extensions in
// any letter case.
QFileInfoList deckPictures(const QString &deck)
{
    QDir folder(resourcePath(QStringLiteral("Cards/") + deck));
    QFileInfoList pictures;
    // Hidden files are left out because the filter does not ask for them, and sorting by name
    // keeps the order, and so the failure messages, stable.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Lowering the suffix first makes "CARD.PNG" count like "card.png".
        const QString suffix = entry.suffix().toLower();
        if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
            pictures << entry;
    }
    return pictures;
}

// A 16 x 16 thumbnail: two pictures whose thumbnails nearly match cannot be
// told apart on the board, whatever their bytes are.
QImage thumbnail(const QImage &picture)
{
    // RGB32 has no alpha channel, so only colours are compared, and the fixed size lets two
    // thumbnails be compared pixel by pixel.
    return picture.convertToFormat(QImage::Format_RGB32).scaled(16, 16, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation);
}

// Mean difference per colour channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    // The loops follow the size of the first picture, so the second must not be smaller. If one
    // channel differs by 30 in all 256 pixels, the sum is 7680 and the mean 7680 / 768 = 10.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// An empty error means that decoding reached its end; the other two values are only complete then.
// The peak is the largest absolute sample, where 1.0 is full scale.
struct DecodedSound {
    QString error;
    qint64 durationUs = 0;
    double peak = 0;
};

// Makes the asynchronous decoder look like a plain call: buffers are added up in a local event
// loop until the decoder finishes, reports an error or runs out of time.
DecodedSound decode(const QString &path)
{
    DecodedSound result;
    QAudioDecoder decoder;
    QAudioFormat format;
    // Float samples make the peak independent of the file's own format, and with a single channel
    // the samples need no sorting by channel.
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(44100);
    decoder.setAudioFormat(format);
    decoder.setSource(QUrl::fromLocalFile(path));
    // Each signal stands for a buffer to fetch. Only sums are kept, so the whole sound is never
    // held in memory here.
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &decoder, [&] {
        const QAudioBuffer buffer = decoder.read();
        result.durationUs += buffer.duration();
        const float *samples = buffer.constData<float>();
        for (qsizetype i = 0; i < buffer.sampleCount(); ++i)
            result.peak = std::max(result.peak, double(std::abs(samples[i])));
    });
    QEventLoop loop;
    bool finished = false;
    // error is both a getter and a signal, so the overload has to be named.
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        result.error = decoder.errorString();
        loop.quit();
    });
    // The timer quits the same loop, so this flag is what tells a complete run from one that was
    // cut off.
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // Decoding runs in the media backend's threads; the bound only keeps a
    // broken pipeline from hanging the suite.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    // Started only after all connections are made, so no early signal is missed.
    decoder.start();
    loop.exec();
    // A message from the decoder is kept; this one is only for a run that ended without finishing
    // and without an error.
    if (!finished && result.error.isEmpty())
        result.error = QStringLiteral("decoding did not finish");
    return result;
}

} // namespace

class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void deckHoldsDistinctSquarePictures_data();
    void deckHoldsDistinctSquarePictures();
    void soundDecodesWithinItsLength_data();
    void soundDecodesWithinItsLength();
    void logoIsSquareWithTransparentBackground();
    void iconMatchesItsSizeFolder_data();
    void iconMatchesItsSizeFolder();
};

void ContentTest::deckHoldsDistinctSquarePictures_data()
{
    QTest::addColumn<QString>("deck");
    // The names the preferences offer as built-in decks.
    for (const char *deck : {"Cyberpunk", "Kids", "70s", "80s"})
        QTest::newRow(deck) << QString::fromLatin1(deck);
}

void ContentTest::deckHoldsDistinctSquarePictures()
{
    QFETCH(QString, deck);
    const QFileInfoList pictures = deckPictures(deck);
    // The largest board needs 20 pairs; a few more keep rounds varied.
    QVERIFY2(pictures.size() >= 24, qPrintable(QStringLiteral("%1 pictures").arg(pictures.size())));

    // Two stages find duplicates: the hash catches identical files at once and names both, while
    // the thumbnails catch the same picture saved with different bytes.
    QHash<QByteArray, QString> byHash;
    QList<QPair<QString, QImage>> thumbnails;
    for (const QFileInfo &file : pictures) {
        QFile in(file.filePath());
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // Read once, so that the hash and the decoded picture come from the very same bytes.
        const QByteArray bytes = in.readAll();
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        QVERIFY2(!byHash.contains(hash),
                 qPrintable(QStringLiteral("%1 equals %2").arg(file.fileName(), byHash.value(hash))));
        byHash.insert(hash, file.fileName());

        QImage picture;
        QVERIFY2(picture.loadFromData(bytes), qPrintable(file.fileName() + QStringLiteral(" does not decode")));
        QCOMPARE(picture.size(), QSize(512, 512));
        thumbnails.append({file.fileName(), thumbnail(picture)});
    }
    // Starting at i + 1 compares each pair once and no picture with itself; 24 pictures make 276
    // comparisons.
    for (int i = 0; i < thumbnails.size(); ++i) {
        for (int j = i + 1; j < thumbnails.size(); ++j) {
            const double difference = meanDifference(thumbnails[i].second, thumbnails[j].second);
            // The shipped decks measure 17 and more; one picture saved twice measures below 1.
            QVERIFY2(difference > 8.0, qPrintable(QStringLiteral("%1 and %2 look alike (%3)")
                                                       .arg(thumbnails[i].first, thumbnails[j].first)
                                                       .arg(difference)));
        }
    }
}

void ContentTest::soundDecodesWithinItsLength_data()
{
    QTest::addColumn<QString>("file");
    // The longest time each sound may last, in milliseconds; the limit itself still passes.
    QTest::addColumn<int>("maxMs");
    QTest::newRow("flip") << QStringLiteral("card_flip.mp3") << 300;
    QTest::newRow("pair") << QStringLiteral("card_done.mp3") << 900;
    QTest::newRow("turn back") << QStringLiteral("card_reset.mp3") << 300;
    QTest::newRow("game done") << QStringLiteral("done.mp3") << 2000;
}

void ContentTest::soundDecodesWithinItsLength()
{
    QFETCH(QString, file);
    QFETCH(int, maxMs);
    const QString path = resourcePath(QStringLiteral("Sounds/") + file);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const DecodedSound sound = decode(path);
    QVERIFY2(sound.error.isEmpty(), qPrintable(sound.error));
    // Whole milliseconds, rounded down: 300999 µs counts as 300 ms and still meets a limit of 300.
    const qint64 ms = sound.durationUs / 1000;
    QVERIFY2(ms > 50 && ms <= maxMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    // Audible, and with headroom so it never clips.
    QVERIFY2(sound.peak > 0.1 && sound.peak < 0.95, qPrintable(QStringLiteral("peak %1").arg(sound.peak)));
}

void ContentTest::logoIsSquareWithTransparentBackground()
{
    QImage logo(resourcePath(QStringLiteral("Vendralo.png")));
    QVERIFY(!logo.isNull());
    // The corner checks below use one index for both directions and rely on this.
    QCOMPARE(logo.width(), logo.height());
    // Twice the 180-point sidebar slot.
    QVERIFY2(logo.width() >= 360, qPrintable(QString::number(logo.width())));
    QVERIFY(logo.hasAlphaChannel());
    logo = logo.convertToFormat(QImage::Format_ARGB32);
    const int last = logo.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QVERIFY2(qAlpha(logo.pixel(corner)) < 255, qPrintable(QStringLiteral("corner %1,%2 is opaque")
                                                                  .arg(corner.x())
                                                                  .arg(corner.y())));
    // Only fully opaque pixels count, not soft edges. A logo of 360 x 360 has 129600 pixels and
    // needs more than 12960 opaque ones.
    int opaque = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            opaque += qAlpha(logo.pixel(x, y)) == 255;
    // Enough drawn area to be seen on a card back.
    QVERIFY2(opaque > logo.width() * logo.height() / 10, qPrintable(QString::number(opaque)));
}

void ContentTest::iconMatchesItsSizeFolder_data()
{
    QTest::addColumn<int>("size");
    for (int size : {48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void ContentTest::iconMatchesItsSizeFolder()
{
    QFETCH(int, size);
    // arg() replaces every %1, so 48 gives the folder 48x48.
    const QString path =
        resourcePath(QStringLiteral("icons/hicolor/%1x%1/apps/io.github.vendralo.Vendralo.png").arg(size));
    QImageReader reader(path);
    // For a PNG the size comes from the header without decoding the picture; the read() that
    // follows shows that the pixel data is intact as well.
    QCOMPARE(reader.size(), QSize(size, size));
    QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));

    // The scalable icon is the same for all rows and is checked again in each. This looks only for
    // the opening tag and does not render the drawing.
    QFile svg(resourcePath(QStringLiteral("icons/hicolor/scalable/apps/io.github.vendralo.Vendralo.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
}

// Creates the application object first, which the event loop in decode() needs.
QTEST_MAIN(ContentTest)
#include "tst_content.moc"
