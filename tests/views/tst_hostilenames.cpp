// Names that look like markup, carry their own direction or control
// characters, or are very long: the window shows them as the text they are,
// loads nothing they point at, and keeps every line's figure in its place.
#include "AppDelegate.h"
#include "HighscorePage.h"
#include "HighscoreRanking.h"
#include "Localization.h"
#include "ViewHarness.h"

#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <limits>

Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

const QString fsi = QStringLiteral("\u2068");
const QString pdi = QStringLiteral("\u2069");
const QString dash = QStringLiteral(" \u2013 ");

QString iso(const QString &name)
{
    return fsi + name + pdi;
}

// A web server on loopback that notes every path asked for and answers with a
// small picture, so that a text that does load pictures gets one.
class PictureServer : public QObject
{
public:
    PictureServer()
    {
        QBuffer buffer(&m_picture);
        buffer.open(QIODevice::WriteOnly);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(&buffer, "PNG");
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path); }
    QStringList paths() const { return m_paths; }

private:
    void serve(QTcpSocket *socket)
    {
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            if (!request->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
            m_paths.append(QString::fromLatin1(line.value(1)));
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(m_picture.size()) + "\r\n\r\n" + m_picture);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QByteArray m_picture;
    QStringList m_paths;
};

QQuickItem *repeatedItem(QQuickItem *repeater, int index)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

QRect sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

// Pixels that differ clearly from the window's background.
int inkIn(const QImage &image, QRect rect, QRgb background)
{
    int ink = 0;
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (!Pixels::near(image.pixel(x, y), QColor::fromRgb(background), 48))
                ++ink;
        }
    }
    return ink;
}

// Pixels of rect that differ from the same rect moved by offset. With slack,
// a pixel may match its neighbours up to slack pixels to either side there,
// by brightness alone.
int differences(const QImage &image, QRect rect, QPoint offset, int tolerance, int slack = 0)
{
    int different = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            bool matched = Pixels::near(pixel, QColor::fromRgb(image.pixel(x + offset.x(), y + offset.y())), tolerance);
            for (int dx = -slack; dx <= slack && !matched; ++dx)
                matched = qAbs(qGray(pixel) - qGray(image.pixel(x + offset.x() + dx, y + offset.y()))) <= tolerance;
            different += !matched;
        }
    }
    return different;
}

// A plain rendering of what an area of the window should show, drawn offset
// pixels away over empty background.
struct Twin
{
    QString what;
    QRect area;
    QPoint offset;
    std::unique_ptr<QQuickItem> item;
    // Rows the rendering may stand higher or lower: a glyph of a fallback font
    // in the rest of the line moves its baseline.
    int verticalSlack = 0;
    // Per colour channel: the same text in the same place draws the same pixels.
    int tolerance = 8;
    // How far to either side a pixel may find its match: a glyph shaped in a
    // run with a fallback font can start at another subpixel position, which
    // moves its edges by less than a pixel and, with subpixel antialiasing,
    // tints them; their brightness stays.
    int horizontalSlack = 0;
};

} // namespace

class HostileNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesStayText_data();
    void namesStayText();
    void figuresAtTheLimits();
    void alertsShowPlainText();
    void albumNamesShowPlainText();

private:
    // A plain Text drawn like item, with the text the item should show, offset
    // pixels away over empty background.
    QQuickItem *addTwin(ViewHarness &h, QQuickItem *item, const QString &text, QPoint offset);
    // Every twin's pixels equal its item's, and the item shows ink.
    void compareTwins(ViewHarness &h, const QString &shot);
    // Checks a line that ends in a figure: text and format of both parts, the
    // figure right after the names and inside the line, the rank at its start.
    void checkFigureLine(ViewHarness &h, QQuickItem *line, const QString &lead, const QString &tail,
                         const QString &rank = QString());
    void checkText(ViewHarness &h, QQuickItem *item, const QString &expected, QPoint twinOffset);

    PictureServer m_server;
    QTemporaryDir m_files;
    QString m_redPicture;
    std::vector<Twin> m_twins;
    // Made in the window's engine, which each case makes anew.
    std::unique_ptr<QQmlComponent> m_plainText;
};

void HostileNamesTest::initTestCase()
{
    // Loopback needs no proxy; one set for the machine would keep the control request away.
    qputenv("no_proxy", "127.0.0.1,localhost");
    QVERIFY(m_server.listen());
    QVERIFY(m_files.isValid());
    m_redPicture = m_files.filePath(QStringLiteral("red.png"));
    QImage red(60, 60, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(m_redPicture));
}

void HostileNamesTest::namesStayText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // what the lines show of it

    auto row = [](const char *tag, const QString &name, const QString &shown) { QTest::newRow(tag) << name << shown; };
    const QString r = QStringLiteral("\uFFFD");
    row("bold", QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>"));
    row("font", QStringLiteral("<font color=\"red\" size=\"7\">BIG</font>"),
        QStringLiteral("<font color=\"red\" size=\"7\">BIG</font>"));
    row("link", QStringLiteral("<a href=\"SERVER/link\">link</a>"), QStringLiteral("<a href=\"SERVER/link\">link</a>"));
    row("remote picture", QStringLiteral("<img src=\"SERVER/pixel.png\">"), QStringLiteral("<img src=\"SERVER/pixel.png\">"));
    row("local picture", QStringLiteral("<img src=\"FILE\" width=\"60\" height=\"60\">"),
        QStringLiteral("<img src=\"FILE\" width=\"60\" height=\"60\">"));
    row("hebrew", QStringLiteral("שלום עולם"), QStringLiteral("שלום עולם"));
    row("arabic", QStringLiteral("مرحبا بالعالم"), QStringLiteral("مرحبا بالعالم"));
    row("right-to-left override", QStringLiteral("\u202EEve 12"), r + QStringLiteral("Eve 12"));
    row("closing isolate and override", QStringLiteral("Ann\u2069\u202E"), QStringLiteral("Ann") + r + r);
    row("newline", QStringLiteral("Ann\nBo"), QStringLiteral("Ann Bo"));
    row("line separator", QStringLiteral("Ann\u2028Bo"), QStringLiteral("Ann Bo"));
    const QString longName = QStringLiteral("Wm").repeated(150);
    row("300 characters", longName, longName);
}

QQuickItem *HostileNamesTest::addTwin(ViewHarness &h, QQuickItem *item, const QString &text, QPoint offset)
{
    if (!m_plainText) {
        m_plainText = std::make_unique<QQmlComponent>(h.view->engine());
        m_plainText->setData("import QtQuick\nText { textFormat: Text.PlainText }", QUrl());
    }
    auto *twin = qobject_cast<QQuickItem *>(m_plainText->create());
    if (!twin) {
        qWarning().noquote() << m_plainText->errorString();
        return nullptr;
    }
    for (const char *property : {"font", "color", "width", "height", "elide", "wrapMode", "maximumLineCount",
                                 "horizontalAlignment", "verticalAlignment", "fontSizeMode", "minimumPixelSize"})
        twin->setProperty(property, item->property(property));
    twin->setProperty("text", text);
    twin->setParentItem(h.view->contentItem());
    twin->setPosition(item->mapToScene(QPointF(0, 0)) + QPointF(offset));
    m_twins.push_back({item->objectName() + QStringLiteral(" \"") + text + u'"', sceneRect(item), offset,
                    std::unique_ptr<QQuickItem>(twin)});
    return twin;
}

void HostileNamesTest::compareTwins(ViewHarness &h, const QString &shot)
{
    h.settle();
    const QImage image = h.grab();
    h.save(image, shot);
    const QRgb background = image.pixel(image.width() - 4, image.height() - 4);
    for (const Twin &twin : std::as_const(m_twins)) {
        QVERIFY2(inkIn(image, twin.area, background) > 0, qPrintable(twin.what));
        QVERIFY2(image.rect().contains(twin.area.translated(twin.offset)), qPrintable(twin.what));
        int fewest = std::numeric_limits<int>::max();
        for (int dy = -twin.verticalSlack; dy <= twin.verticalSlack; ++dy)
            fewest = std::min(fewest, differences(image, twin.area, twin.offset + QPoint(0, dy), twin.tolerance,
                                                  twin.horizontalSlack));
        if (fewest != 0) {
            // Both areas side by side, enlarged, for whoever looks into the failure.
            const QRect area = twin.area.adjusted(0, -twin.verticalSlack, 0, twin.verticalSlack);
            QImage pair(area.width() * 2 + 4, area.height(), QImage::Format_RGB32);
            pair.fill(Qt::magenta);
            QPainter p(&pair);
            p.drawImage(0, 0, image.copy(area));
            p.drawImage(area.width() + 4, 0, image.copy(area.translated(twin.offset)));
            p.end();
            h.save(pair.scaled(pair.size() * 8), shot + QStringLiteral("-difference"));
        }
        QVERIFY2(fewest == 0, qPrintable(twin.what + QStringLiteral(": %1 pixels differ").arg(fewest)));
    }
    m_twins.clear();
}

void HostileNamesTest::checkText(ViewHarness &h, QQuickItem *item, const QString &expected, QPoint twinOffset)
{
    QVERIFY(item);
    QVERIFY(item->isVisible());
    QCOMPARE(item->property("text").toString(), expected);
    QCOMPARE(item->property("textFormat").toInt(), 0); // Text.PlainText
    QVERIFY(addTwin(h, item, expected, twinOffset));
}

void HostileNamesTest::checkFigureLine(ViewHarness &h, QQuickItem *line, const QString &lead, const QString &tail,
                                       const QString &rank)
{
    QVERIFY(line);
    QCOMPARE(line->property("text").toString(), lead + tail);
    QQuickItem *leadText = line->findChild<QQuickItem *>(QStringLiteral("lead"));
    QQuickItem *tailText = line->findChild<QQuickItem *>(QStringLiteral("tail"));
    const QPoint twin(260, 0);
    checkText(h, leadText, lead, twin);
    checkText(h, tailText, tail, twin);
    if (QTest::currentTestFailed())
        return;
    // The figure follows the names at once, whole, and ends inside the line.
    QVERIFY(qAbs(tailText->x() - (leadText->x() + leadText->width())) < 0.5);
    QVERIFY(tailText->width() >= tailText->property("implicitWidth").toReal() - 0.5);
    QVERIFY(tailText->x() + tailText->width() <= line->width() + 0.5);
    if (rank.isEmpty())
        return;
    // The rank's first digit alone, drawn far to the right: the line's first
    // pixels are the rank's, as in a line that reads from the left whatever the
    // name holds. (Only the first glyph: the rest of the rank may take the
    // spacing of a name's fallback font.)
    QQuickItem *rankTwin = addTwin(h, leadText, rank, QPoint(860, 0));
    QVERIFY(rankTwin);
    rankTwin->setProperty("elide", 0);
    rankTwin->setWidth(rankTwin->implicitWidth());
    Twin &t = m_twins.back();
    t.what = QStringLiteral("rank of ") + lead;
    t.area.setWidth(int(std::floor(rankTwin->implicitWidth())) - 1);
    // The rank shaped in a run with the name's fallback font is hinted a little
    // differently; another glyph there differs far more.
    t.verticalSlack = 4;
    t.tolerance = 96;
    t.horizontalSlack = 1;
}

void HostileNamesTest::namesStayText()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QString server = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
    for (QString *text : {&name, &shown}) {
        text->replace(QLatin1StringView("SERVER"), server);
        text->replace(QLatin1StringView("FILE"), QUrl::fromLocalFile(m_redPicture).toString());
    }
    const qsizetype requestsBefore = m_server.paths().size();
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');

    ViewHarness h;
    QVERIFY(h.show());
    m_plainText.reset();
    m_twins.clear();
    auto cleanup = qScopeGuard([this] {
        m_twins.clear();
        m_plainText.reset();
    });

    // Solo: a finished game of 39 seconds and its record in both lists.
    h.startSolo(name);
    h.game->flipCard(h.game->cards().at(0));
    h.services.scheduler.advance(39000);
    h.findAllPairs();
    QVERIFY(h.closeEndCard());
    QVERIFY(h.game->gameCompleted());
    QCOMPARE(h.game->bestTimeScores().value(0).playerName, name); // stored as typed
    // The twins sit on the plain background: the record's tint behind the
    // list lines goes (it is checked in tst_screenshots).
    for (const char *list : {"bestTimesList", "fewestFailuresList"})
        repeatedItem(h.item(list), 0)->findChild<QQuickItem *>(QStringLiteral("recordHighlight"))->setVisible(false);
    // ... and the start panel's tiles, where the twins are drawn.
    h.item("mainArea")->setVisible(false);
    checkText(h, h.item("headerText"),
              Localization::format("singleplayer_result", 0, {iso(shown), QStringLiteral("00:39")}),
              QPoint(0, 80));
    if (QTest::currentTestFailed())
        return;
    checkText(h, h.item("playerNameLine"), iso(shown), QPoint(260, 0));
    if (QTest::currentTestFailed())
        return;
    checkText(h, h.item("timeLine"), QStringLiteral("Time: 00:39"), QPoint(260, 0));
    if (QTest::currentTestFailed())
        return;
    checkFigureLine(h, repeatedItem(h.item("bestTimesList"), 0), "1. " + iso(shown), dash + "00:39", "1");
    if (QTest::currentTestFailed())
        return;
    checkFigureLine(h, repeatedItem(h.item("fewestFailuresList"), 0), "1. " + iso(shown), dash + "0", "1");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(h.item("playerNameField")->property("text").toString(), name);
    compareTwins(h, "hostile-solo-" + tag);
    if (QTest::currentTestFailed())
        return;

    // Versus: the first player finds every pair.
    h.game->setIsVersusMode(true);
    h.game->setPlayerOneName(name);
    h.game->setPlayerTwoName(QStringLiteral("Bo"));
    h.item("mainArea")->setVisible(true); // the end card is drawn there
    h.game->startNewGame();
    h.settle();
    h.findAllPairs();
    QVERIFY(h.closeEndCard());
    QVERIFY(h.game->gameCompleted());
    repeatedItem(h.item("versusList"), 0)->findChild<QQuickItem *>(QStringLiteral("recordHighlight"))->setVisible(false);
    h.item("mainArea")->setVisible(false);
    checkText(h, h.item("headerText"),
              Localization::format("player_wins_score", {iso(shown), QStringLiteral("6"), QStringLiteral("0")}),
              QPoint(0, 80));
    if (QTest::currentTestFailed())
        return;
    checkText(h, h.item("versusNamesLine"), iso(shown) + " vs " + iso("Bo"), QPoint(260, 0));
    if (QTest::currentTestFailed())
        return;
    checkFigureLine(h, h.item("playerOneScoreLine"), iso(shown), QStringLiteral(": 6"));
    if (QTest::currentTestFailed())
        return;
    checkFigureLine(h, h.item("playerTwoScoreLine"), iso("Bo"), QStringLiteral(": 0"));
    if (QTest::currentTestFailed())
        return;
    checkFigureLine(h, repeatedItem(h.item("versusList"), 0), "1. " + iso(shown) + " vs " + iso("Bo"),
                    dash + "6:0", "1");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(h.item("playerOneField")->property("text").toString(), name);
    QCOMPARE(h.item("playerTwoField")->property("text").toString(), QStringLiteral("Bo"));
    compareTwins(h, "hostile-versus-" + tag);
    if (QTest::currentTestFailed())
        return;

    // A text that does load pictures, in the same engine, made after the names
    // were drawn: once its request has arrived, one from the names would have too.
    const QString control = QStringLiteral("/control-") + tag + QStringLiteral(".png");
    QQmlComponent rich(h.view->engine());
    rich.setData("import QtQuick\nText { textFormat: Text.RichText }", QUrl());
    std::unique_ptr<QQuickItem> richText(qobject_cast<QQuickItem *>(rich.create()));
    QVERIFY(richText);
    richText->setProperty("text", QStringLiteral("<img src=\"%1\">").arg(m_server.url(control)));
    richText->setParentItem(h.view->contentItem());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.paths().contains(control), 20000);
    for (int frame = 0; frame < 5; ++frame) {
        h.settle(16);
        h.grab();
    }
    QCOMPARE(m_server.paths().mid(requestsBefore), QStringList{control});
}

// The sidebar shows the figures the exported page shows for the same records,
// at both ends of the 64-bit range.
void HostileNamesTest::figuresAtTheLimits()
{
    const qint64 top = std::numeric_limits<qint64>::max();
    const qint64 bottom = std::numeric_limits<qint64>::min() + 1;
    QList<HighscoreEntry> solo;
    QList<HighscoreEntry> versus;
    for (qint64 figure : {top, bottom}) {
        HighscoreEntry s;
        s.gameMode = HighscoreModes::solo;
        s.playerName = QStringLiteral("Ann");
        s.elapsedSeconds = figure;
        s.failedAttempts = figure;
        solo.append(s);
        HighscoreEntry v;
        v.gameMode = HighscoreModes::versus;
        v.playerName = QStringLiteral("Ann");
        v.secondPlayerName = QStringLiteral("Bo");
        v.firstPlayerScore = figure;
        v.secondPlayerScore = figure == top ? bottom : top;
        versus.append(v);
    }

    HighscorePageTexts texts;
    texts.playerTwo = QStringLiteral("Player 2");
    const QString page = buildHighscoresPage(solo + versus, 1, 1, QDateTime::currentDateTime(), QLocale::c(), texts);
    // Cells of the page's rows: player, time, failures or score, layout, rounds, mode.
    QList<QStringList> rows;
    static const QRegularExpression rowPattern(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellPattern(QStringLiteral("<td>(.*?)</td>"));
    for (const QRegularExpressionMatch &row : rowPattern.globalMatch(page)) {
        QStringList cells;
        for (const QRegularExpressionMatch &cell : cellPattern.globalMatch(row.captured(1)))
            cells.append(cell.captured(1));
        if (!cells.isEmpty())
            rows.append(cells);
    }
    QCOMPARE(rows.size(), 4);

    ViewHarness h;
    QVERIFY(h.show());
    MemoryGameInternals::setHighscores(*h.game, solo, solo, {});
    h.settle();
    auto figureOf = [](QQuickItem *line) {
        QQuickItem *tail = line ? line->findChild<QQuickItem *>(QStringLiteral("tail")) : nullptr;
        return tail ? tail->property("text").toString().remove(dash) : QStringLiteral("(no line)");
    };
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(figureOf(repeatedItem(h.item("bestTimesList"), i)), rows.at(i).at(1));
        QCOMPARE(figureOf(repeatedItem(h.item("fewestFailuresList"), i)), rows.at(i).at(2));
    }
    QCOMPARE(rows.at(0).at(1), QStringLiteral("153722867280912930:07"));

    h.game->setIsVersusMode(true);
    MemoryGameInternals::setHighscores(*h.game, {}, {}, versus);
    h.settle();
    for (int i = 0; i < 2; ++i) {
        // The page writes "a : b", the sidebar "a:b".
        QCOMPARE(figureOf(repeatedItem(h.item("versusList"), i)), QString(rows.at(2 + i).at(2)).remove(u' '));
    }
    QCOMPARE(rows.at(2).at(2), QStringLiteral("9223372036854775807 : -9223372036854775807"));
    h.save(h.grab(), QStringLiteral("limits-versus"));
}

// An alert's texts carry file paths and the system's error texts: the dialog
// shows them, title included, as they are.
void HostileNamesTest::alertsShowPlainText()
{
    TestServices services;
    const QString title = QStringLiteral("<b>Export</b> <img src=\"%1\">").arg(m_server.url("/alert-title.png"));
    const QString details = QStringLiteral("/tmp/<i>x</i>/<img src=\"%1\" width=\"80\" height=\"80\">")
                                .arg(m_server.url("/alert-text.png"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("AlertHost.qml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nimport Vendralo.App\n"
               "Item { id: host; required property var alerts; width: 640; height: 400\n"
               "    AlertDialog { alerts: host.alerts } }\n");
    file.close();
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setInitialProperties({{QStringLiteral("alerts"), QVariant::fromValue(&services.alerts)}});
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    QCOMPARE(view.status(), QQuickView::Ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    services.alerts.enqueue(Alert{title, details, QStringLiteral("OK")});
    services.scheduler.runPosted();
    QVERIFY(services.alerts.hasAlert());
    auto *dialog = view.rootObject()->findChild<QObject *>(QStringLiteral("alertDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QObject *titleLabel = view.rootObject()->findChild<QObject *>(QStringLiteral("alertTitle"));
    QObject *textLabel = view.rootObject()->findChild<QObject *>(QStringLiteral("alertText"));
    QVERIFY(titleLabel && textLabel);
    QCOMPARE(titleLabel->property("text").toString(), title);
    QCOMPARE(titleLabel->property("textFormat").toInt(), 0); // Text.PlainText
    QCOMPARE(textLabel->property("text").toString(), details);
    QCOMPARE(textLabel->property("textFormat").toInt(), 0);

    const qsizetype requestsBefore = m_server.paths().size();
    QQmlComponent rich(view.engine());
    rich.setData("import QtQuick\nText { textFormat: Text.RichText }", QUrl());
    std::unique_ptr<QQuickItem> richText(qobject_cast<QQuickItem *>(rich.create()));
    QVERIFY(richText);
    richText->setProperty("text", QStringLiteral("<img src=\"%1\">").arg(m_server.url("/alert-control.png")));
    richText->setParentItem(view.contentItem());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.paths().contains(QStringLiteral("/alert-control.png")), 20000);
    for (int frame = 0; frame < 5; ++frame) {
        QCoreApplication::processEvents();
        view.grabWindow();
    }
    QCOMPARE(m_server.paths().mid(requestsBefore), QStringList{QStringLiteral("/alert-control.png")});
    QVERIFY2(!m_server.paths().contains(QStringLiteral("/alert-title.png"))
                 && !m_server.paths().contains(QStringLiteral("/alert-text.png")),
             qPrintable(m_server.paths().join(u' ')));
    QDir().mkpath(QStringLiteral(VIEWS_SCREENSHOT_DIR));
    view.grabWindow().save(QStringLiteral(VIEWS_SCREENSHOT_DIR "/hostile-alert.png"));
}

// Album names are folder names from the Pictures folder: the deck menu of the
// preferences shows them as they are.
void HostileNamesTest::albumNamesShowPlainText()
{
    TestServices services;
    services.makeDeck(QStringLiteral("Cyberpunk"), 24);
    const QString album = QStringLiteral("<b>Trip</b> <img src=\"%1\">").arg(m_server.url("/album.png"));
    services.photos.albums = {PhotoAlbum{QStringLiteral("a1"), album}};
    services.photos.albumAssets[QStringLiteral("a1")] = {QStringLiteral("p1")};
    AppDelegate delegate(services.services(), [] {});
    QVERIFY(delegate.applicationDidFinishLaunching());
    delegate.showPreferences();
    QQuickWindow *panel = delegate.preferencesWindow();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QObject *dropdown = panel->findChild<QObject *>(QStringLiteral("cardDeck_dropdown"));
    QVERIFY(dropdown);
    auto *popup = dropdown->property("popup").value<QObject *>();
    QVERIFY(popup);
    QMetaObject::invokeMethod(popup, "open");
    QTRY_VERIFY(popup->property("opened").toBool());

    const qsizetype requestsBefore = m_server.paths().size();
    // The entry's text as the controller gives it for the album.
    QString albumText;
    for (const QVariant &entry : dropdown->property("model").toList()) {
        if (entry.toMap().value(QStringLiteral("title")).toString().endsWith(album))
            albumText = entry.toMap().value(QStringLiteral("text")).toString();
    }
    QVERIFY2(albumText.contains(album), qPrintable(albumText));
    QQuickItem *albumEntry = nullptr;
    // The menu's entries live in the popup's list, outside the window's object tree.
    std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
        if (item->objectName() == QLatin1StringView("deckEntryText") && item->property("text").toString() == albumText)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = find(child))
                return found;
        }
        return nullptr;
    };
    auto *list = popup->property("contentItem").value<QQuickItem *>();
    QVERIFY(list);
    QTRY_VERIFY((albumEntry = find(list)) != nullptr);
    QCOMPARE(albumEntry->property("textFormat").toInt(), 0); // Text.PlainText

    QQmlComponent rich(qmlEngine(dropdown));
    rich.setData("import QtQuick\nText { textFormat: Text.RichText }", QUrl());
    std::unique_ptr<QQuickItem> richText(qobject_cast<QQuickItem *>(rich.create()));
    QVERIFY(richText);
    richText->setProperty("text", QStringLiteral("<img src=\"%1\">").arg(m_server.url("/album-control.png")));
    richText->setParentItem(panel->contentItem());
    QTRY_VERIFY_WITH_TIMEOUT(m_server.paths().contains(QStringLiteral("/album-control.png")), 20000);
    for (int frame = 0; frame < 5; ++frame) {
        QCoreApplication::processEvents();
        panel->grabWindow();
    }
    QCOMPARE(m_server.paths().mid(requestsBefore), QStringList{QStringLiteral("/album-control.png")});
    QDir().mkpath(QStringLiteral(VIEWS_SCREENSHOT_DIR));
    panel->grabWindow().save(QStringLiteral(VIEWS_SCREENSHOT_DIR "/hostile-album.png"));
}

VIEWS_TEST_MAIN(HostileNamesTest)
#include "tst_hostilenames.moc"
