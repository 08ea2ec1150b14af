// What decoding a picture may cost: files whose headers claim huge sizes are
// refused before the decoder allocates for them, real photographs still decode.
//
// Each hostile file is decoded in a child process of its own (this binary run
// with --decode), so that the peak resident memory it reports belongs to that
// one decode and a failure cannot take the test process with it:
//
//   tst_picturedecoding --write <kind> <width> <height> <file>   writes a fixture
//   tst_picturedecoding --decode <file>                          decodes it to card size
#include "ConsoleRecorder.h"
#include "HeifFiles.h"
#include "PictureDecoding.h"
#include "SpecialFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QSize cardSize(512, 512);

QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

void putBigEndian(QByteArray &bytes, qsizetype at, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * (width - 1 - i))) & 0xff);
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Where the segment with the given marker starts (at its 0xff), walking the
// segments from the start of the file; -1 when there is none.
qsizetype jpegSegment(const QByteArray &jpeg, quint8 wanted)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size()) {
        const quint8 marker = quint8(jpeg[at + 1]);
        if (marker == wanted)
            return at;
        at += 2 + ((quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]));
    }
    return -1;
}

// A small JPEG that Qt wrote, its frame header patched to claim another size.
QByteArray jpegClaiming(const QSize &claimed, bool progressive, bool grey = false)
{
    QImage small(16, 16, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    small.fill(Qt::darkGray);
    QByteArray jpeg = encoded(small, "JPEG", progressive);
    const qsizetype sof = jpegSegment(jpeg, progressive ? 0xc2 : 0xc0);
    Q_ASSERT(sof > 0);
    putBigEndian(jpeg, sof + 5, quint32(claimed.height()), 2);
    putBigEndian(jpeg, sof + 7, quint32(claimed.width()), 2);
    return jpeg;
}

// A sequential JPEG whose first scan holds only its first component: the
// decoder then keeps the coefficients of the whole picture, as for a
// progressive one.
QByteArray sequentialOneComponentFirst(const QSize &claimed)
{
    QByteArray jpeg = jpegClaiming(claimed, false);
    const qsizetype sos = jpegSegment(jpeg, 0xda);
    Q_ASSERT(sos > 0 && quint8(jpeg[sos + 4]) == 3);
    // Ls = 6 + 2 Ns; keep the first component's selector and the spectral bytes.
    QByteArray header;
    header += char(0xff);
    header += char(0xda);
    header += char(0);
    header += char(8);
    header += char(1);
    header += jpeg.mid(sos + 5, 2);
    header += jpeg.mid(sos + 11, 3);
    return jpeg.left(sos) + header + jpeg.mid(sos + 14);
}

// A progressive JPEG with arithmetic coding (SOF10): Qt's progressive file with
// its frame marked so and without its Huffman tables, which the scans then no
// longer use. The decoder reads the scans as arithmetic-coded data.
QByteArray arithmeticClaiming(const QSize &claimed, bool grey = false)
{
    QByteArray jpeg = jpegClaiming(claimed, true, grey);
    jpeg[jpegSegment(jpeg, 0xc2) + 1] = char(0xca);
    for (qsizetype dht = jpegSegment(jpeg, 0xc4); dht > 0; dht = jpegSegment(jpeg, 0xc4))
        jpeg.remove(dht, 2 + ((quint8(jpeg[dht + 2]) << 8) | quint8(jpeg[dht + 3])));
    return jpeg;
}

QByteArray pngClaiming(const QSize &claimed)
{
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray png = encoded(small, "PNG");
    const qsizetype ihdr = png.indexOf("IHDR");
    putBigEndian(png, ihdr + 4, quint32(claimed.width()), 4);
    putBigEndian(png, ihdr + 8, quint32(claimed.height()), 4);
    putBigEndian(png, ihdr + 17, crc32(png.mid(ihdr, 17)), 4);
    return png;
}

// A photograph-like picture: soft gradients with grain, which compresses as
// poorly as a real photograph does.
QImage photograph(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(random.bounded(24u));
            line[x] = qRgb((x * 255 / size.width() + grain) & 0xff, (y * 255 / size.height() + grain) & 0xff,
                           (128 + grain) & 0xff);
        }
    }
    return image;
}

QImage plain(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    return image;
}

QByteArray fixture(const QString &kind, const QSize &size)
{
    if (kind == u"progressive")
        return jpegClaiming(size, true);
    if (kind == u"baseline")
        return jpegClaiming(size, false);
    if (kind == u"grey-baseline")
        return jpegClaiming(size, false, true);
    if (kind == u"one-component-scan")
        return sequentialOneComponentFirst(size);
    if (kind == u"png")
        return pngClaiming(size);
    if (kind == u"arithmetic")
        return arithmeticClaiming(size);
    if (kind == u"grey-arithmetic")
        return arithmeticClaiming(size, true);
    if (kind == u"photo-progressive")
        return encoded(photograph(size), "JPEG", true);
    if (kind == u"photo-baseline")
        return encoded(photograph(size), "JPEG");
    if (kind == u"plain-progressive")
        return encoded(plain(size), "JPEG", true);
    if (kind == u"plain-baseline")
        return encoded(plain(size), "JPEG");
    if (kind == u"photo-png")
        return encoded(photograph(size), "PNG");
    if (kind == u"plain-png")
        return encoded(plain(size), "PNG");
    if (kind == u"heic")
        return heicClaiming(heicBytes(plain(QSize(64, 64))), size);
    if (kind == u"photo-heic")
        return heicBytes(photograph(size));
    return {};
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The peak resident memory of this process so far, in KiB.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.read(1 << 16);
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

struct ChildDecode
{
    bool finished = false;
    QString result; // "WxH" or "null"
    qint64 before = -1; // KiB
    qint64 peak = -1; // KiB
    qint64 milliseconds = -1;
    QStringList console;
};

ChildDecode decodeInChild(const QString &path)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--decode"), path});
    ChildDecode outcome;
    // A watchdog, not a measure: the unbounded decode of these files takes
    // seconds and gigabytes, a refused one next to nothing.
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return outcome;
    }
    static const QRegularExpression report(
        QStringLiteral("^decoded (\\S+) before (\\d+) peak (\\d+) ms (\\d+)$"));
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = report.match(line);
        if (m.hasMatch()) {
            outcome.finished = true;
            outcome.result = m.captured(1);
            outcome.before = m.captured(2).toLongLong();
            outcome.peak = m.captured(3).toLongLong();
            outcome.milliseconds = m.captured(4).toLongLong();
        } else {
            outcome.console.append(line);
        }
    }
    return outcome;
}

int childDecode(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const qint64 before = peakResidentKiB();
    QElapsedTimer clock;
    clock.start();
    const QImage picture = decodePictureToFill(path, cardSize);
    const qint64 ms = clock.elapsed();
    const QString result = picture.isNull() ? QStringLiteral("null")
                                            : QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height());
    std::printf("decoded %s before %lld peak %lld ms %lld\n", qPrintable(result), before, peakResidentKiB(), ms);
    return 0;
}

int childWrite(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray bytes = fixture(QString::fromLatin1(argv[2]), QSize(atoi(argv[3]), atoi(argv[4])));
    return !bytes.isEmpty() && writeFile(QString::fromLocal8Bit(argv[5]), bytes) ? 0 : 1;
}

} // namespace

class PictureDecodingTest : public QObject
{
    Q_OBJECT

private slots:
    void hugeClaimsAreRefused_data();
    void hugeClaimsAreRefused();
    void claimsTooLargeForTheFileAreRefused_data();
    void claimsTooLargeForTheFileAreRefused();
    void realPicturesStillDecode_data();
    void realPicturesStillDecode();
    void onlyRegularFilesAreOpened_data();
    void onlyRegularFilesAreOpened();

private:
    QTemporaryDir m_dir;
};

// Over the bound: refused before decoding, with one console line naming the file.
void PictureDecodingTest::hugeClaimsAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<qint64>("unboundedMiB"); // what the decoder would take for the file
    // Coefficient buffers of the whole picture, 4:2:0: 3 bytes a pixel.
    QTest::newRow("progressive JPEG 20000 x 20000") << "progressive" << QSize(20000, 20000) << qint64(1144);
    QTest::newRow("progressive JPEG 46300 x 46300") << "progressive" << QSize(46300, 46300) << qint64(6133);
    QTest::newRow("sequential JPEG, one component in its first scan")
        << "one-component-scan" << QSize(20000, 20000) << qint64(1144);
    // The largest the decoder takes, decoded at an eighth of its size: 8188 x
    // 8188 at four bytes a pixel.
    QTest::newRow("baseline JPEG 65500 x 65500") << "baseline" << QSize(65500, 65500) << qint64(256);
    // PNG decodes whole, at four bytes a pixel.
    QTest::newRow("PNG 100000 x 100000") << "png" << QSize(100000, 100000) << qint64(38147);
    QTest::newRow("PNG 12000 x 12000") << "png" << QSize(12000, 12000) << qint64(549);
    // HEIC decodes whole: its planes and their RGB conversion.
    QTest::newRow("HEIC 20000 x 15000") << "heic" << QSize(20000, 15000) << qint64(1716);
}

void PictureDecodingTest::hugeClaimsAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QSize, claimed);
    QFETCH(qint64, unboundedMiB);
    const QString path = m_dir.filePath(QStringLiteral("%1-%2x%3.jpg").arg(kind).arg(claimed.width()).arg(claimed.height()));
    QVERIFY(writeFile(path, fixture(kind, claimed)));
    QVERIFY(QFileInfo(path).size() < 1024);

    const ChildDecode child = decodeInChild(path);
    QVERIFY2(child.finished, "the decoding child ended without its report");
    qInfo("%s: %lld bytes, peak %lld KiB (idle %lld KiB), %lld ms", qPrintable(kind), QFileInfo(path).size(),
          child.peak, child.before, child.milliseconds);
    QCOMPARE(child.result, QStringLiteral("null"));
    // The refusal allocates nothing worth naming; the decode itself would need unboundedMiB.
    const qint64 grownMiB = (child.peak - child.before) / 1024;
    QVERIFY2(grownMiB < 32 && grownMiB < unboundedMiB / 2, qPrintable(QString::number(grownMiB)));
    QCOMPARE(child.console, QStringList{QStringLiteral("Bild zu groß, nicht geladen: ") + path});
}

// A file too small to hold the picture its header claims cannot be a whole
// picture; it is refused like any file that does not decode, without a line.
void PictureDecodingTest::claimsTooLargeForTheFileAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("claimed");
    QTest::newRow("baseline JPEG 20000 x 20000") << "baseline" << QSize(20000, 20000);
    QTest::newRow("grey baseline JPEG 30000 x 30000") << "grey-baseline" << QSize(30000, 30000);
    QTest::newRow("progressive JPEG 2000 x 2000") << "progressive" << QSize(2000, 2000);
    QTest::newRow("progressive JPEG 65500 x 500") << "progressive" << QSize(65500, 500);
    QTest::newRow("PNG 4000 x 4000") << "png" << QSize(4000, 4000);
    QTest::newRow("arithmetic progressive JPEG 5500 x 5500") << "arithmetic" << QSize(5500, 5500);
    QTest::newRow("grey arithmetic progressive JPEG 5500 x 5500") << "grey-arithmetic" << QSize(5500, 5500);
    QTest::newRow("arithmetic progressive JPEG 4000 x 3000") << "arithmetic" << QSize(4000, 3000);
    QTest::newRow("HEIC 3000 x 2000") << "heic" << QSize(3000, 2000);
}

void PictureDecodingTest::claimsTooLargeForTheFileAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QSize, claimed);
    const QString path = m_dir.filePath(QStringLiteral("small-%1-%2.png").arg(kind).arg(claimed.width()));
    QVERIFY(writeFile(path, fixture(kind, claimed)));
    const ChildDecode child = decodeInChild(path);
    QVERIFY2(child.finished, "the decoding child ended without its report");
    qInfo("%s: %lld bytes, peak %lld KiB (idle %lld KiB), %lld ms", qPrintable(kind), QFileInfo(path).size(),
          child.peak, child.before, child.milliseconds);
    QCOMPARE(child.result, QStringLiteral("null"));
    QVERIFY2((child.peak - child.before) / 1024 < 32, qPrintable(QString::number(child.peak - child.before)));
    QCOMPARE(child.console, QStringList());
}

// The bound admits what a camera or a phone writes: 12-megapixel photographs,
// progressive or not, and pictures that compress as well as any can.
void PictureDecodingTest::realPicturesStillDecode_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::newRow("progressive JPEG 4000 x 3000") << "photo-progressive" << QSize(4000, 3000);
    QTest::newRow("baseline JPEG 3000 x 4000") << "photo-baseline" << QSize(3000, 4000);
    QTest::newRow("PNG 4000 x 3000") << "photo-png" << QSize(4000, 3000);
    QTest::newRow("plain progressive JPEG 4000 x 3000") << "plain-progressive" << QSize(4000, 3000);
    QTest::newRow("plain baseline JPEG 6000 x 6000") << "plain-baseline" << QSize(6000, 6000);
    QTest::newRow("plain PNG 4000 x 3000") << "plain-png" << QSize(4000, 3000);
    QTest::newRow("progressive JPEG 300 x 200") << "photo-progressive" << QSize(300, 200);
    QTest::newRow("HEIC 4000 x 3000") << "photo-heic" << QSize(4000, 3000);
}

void PictureDecodingTest::realPicturesStillDecode()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    const QString path = m_dir.filePath(QStringLiteral("real-%1-%2x%3.jpg").arg(kind).arg(size.width()).arg(size.height()));
    QVERIFY(writeFile(path, fixture(kind, size)));
    ConsoleRecorder console;
    const QImage picture = decodePictureToFill(path, cardSize);
    const int side = std::min({size.width(), size.height(), cardSize.width()});
    QCOMPARE(picture.size(), QSize(side, side));
    QVERIFY(console.lines.isEmpty());
}

void PictureDecodingTest::onlyRegularFilesAreOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("link to a device") << "link to a device" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("link to a picture") << "link to a picture" << true;
}

void PictureDecodingTest::onlyRegularFilesAreOpened()
{
    // A pipe with a picture's name must neither make the decoder wait for a
    // writer nor be read from; a device that never ends is not read either.
    QFETCH(QString, kind);
    QFETCH(bool, decoded);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("odd.png"));
    QString made;
    if (kind == u"pipe") {
        made = SpecialFiles::make(SpecialFiles::Kind::Pipe, path, scratch.path());
    } else if (kind == u"link to a device") {
        made = SpecialFiles::make(SpecialFiles::Kind::LinkToDevice, path, scratch.path());
    } else if (kind == u"folder") {
        made = SpecialFiles::make(SpecialFiles::Kind::Folder, path, scratch.path());
    } else {
        const QString real = scratch.filePath(QStringLiteral("real.png"));
        QVERIFY(writeFile(real, fixture(QStringLiteral("photo-png"), QSize(40, 30))));
        QVERIFY(QFile::link(real, path));
    }
    if (SpecialFiles::unavailable(made))
        QSKIP(qPrintable(made));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const HangWatchdog watchdog(std::chrono::minutes(1), [&] { SpecialFiles::releasePipes({path}); });
    const QImage picture = decodePictureToFill(path, cardSize);
    QVERIFY2(!watchdog.fired(), "the decoder waited on the pipe");
    QCOMPARE(picture.isNull(), !decoded);
    if (decoded)
        QCOMPARE(picture.size(), QSize(30, 30));
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--decode") == 0)
        return childDecode(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], "--write") == 0)
        return childWrite(argc, argv);
    QCoreApplication app(argc, argv);
    PictureDecodingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturedecoding.moc"
