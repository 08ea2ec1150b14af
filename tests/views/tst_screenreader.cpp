// What a screen reader hears, read through Qt's accessibility interface as an
// AT-SPI client reads it: a card tells its picture once it shows it, the
// header's changes are announced wherever the focus is, and the main window
// has a name.
#include "AccessibilityBus.h"
#include "AppDelegate.h"
#include "Localization.h"
#include "NameText.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "ViewHarness.h"

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

void press(QQuickItem *cell)
{
    QAccessible::queryAccessibleInterface(cell)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The events reported to screen readers while a Recorder lives.
struct Reported
{
    QObject *object;
    QAccessible::Event type;
};
QList<Reported> reported;

void recordEvent(QAccessibleEvent *event)
{
    reported.append({event->object(), event->type()});
}

class Recorder
{
public:
    Recorder() : m_previous(QAccessible::installUpdateHandler(recordEvent)) { reported.clear(); }
    ~Recorder() { QAccessible::installUpdateHandler(m_previous); }
    static int count(QObject *object, QAccessible::Event type)
    {
        return int(std::count_if(reported.begin(), reported.end(),
                                 [&](const Reported &r) { return r.object == object && r.type == type; }));
    }

private:
    QAccessible::UpdateHandler m_previous;
};

// A picture of one colour: the colour tells the test which file a card shows.
void savePicture(const QString &path, QColor colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY2(image.save(path), qPrintable(path));
}

void savePictureAtBytes(const QByteArray &path, QColor colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "PNG"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
}

struct Picture
{
    QString file;
    QColor colour;
};

// Six pictures for the twelve cards of layout 1, in the built-in Kids deck's
// way of naming files: four with a name in the tables (one from another deck,
// which the decks share), one without, whose file name is read instead.
const QList<Picture> &kidsPictures()
{
    static const QList<Picture> pictures{
        {QStringLiteral("01-dog.png"), QColor(200, 40, 40)},
        {QStringLiteral("02-cat.png"), QColor(40, 200, 40)},
        {QStringLiteral("13-giraffe.png"), QColor(40, 40, 200)},
        {QStringLiteral("30-ice-cream.png"), QColor(200, 200, 40)},
        {QStringLiteral("12-t-rex.png"), QColor(40, 200, 200)},
        {QStringLiteral("31-zebra_stripes.png"), QColor(200, 40, 200)},
    };
    return pictures;
}

int pictureOf(const MemoryCard &card, const QList<Picture> &pictures)
{
    const QColor shown = ViewHarness::pictureColour(card.image);
    for (int i = 0; i < pictures.size(); ++i) {
        if (Pixels::near(shown.rgb(), pictures.at(i).colour, 8))
            return i;
    }
    return -1;
}

} // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void cardsTellTheirPicture_data();
    void cardsTellTheirPicture();
    void photosAreNamedByTheirFileName();
    void headerChangesAreAnnounced();
    void mainWindowHasAName();
};

void ScreenReaderTest::cardsTellTheirPicture_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("removeMatch");
    QTest::addColumn<QString>("faceDown");   // %1 the position
    QTest::addColumn<QString>("faceUp");     // %1 the position, %2 the picture
    QTest::addColumn<QString>("found");      // the same
    QTest::addColumn<QStringList>("words");  // the pictures' names, in kidsPictures() order

    const QStringList en{"dog", "cat", "giraffe", "ice cream", "T. rex", "zebra stripes"};
    const QStringList de{"Hund", "Katze", "Giraffe", "Eis", "T-Rex", "zebra stripes"};
    QTest::newRow("en") << "en" << false << "Card %1 of 12, face down" << "Card %1 of 12, %2, face up"
                        << "Card %1 of 12, %2, found" << en;
    QTest::newRow("en, removed") << "en" << true << "Card %1 of 12, face down" << "Card %1 of 12, %2, face up"
                                 << "Card %1 of 12, %2, found and removed" << en;
    QTest::newRow("de") << "de" << false << "Karte %1 von 12, verdeckt" << "Karte %1 von 12, %2, aufgedeckt"
                        << "Karte %1 von 12, %2, gefunden" << de;
    QTest::newRow("de, removed") << "de" << true << "Karte %1 von 12, verdeckt" << "Karte %1 von 12, %2, aufgedeckt"
                                 << "Karte %1 von 12, %2, gefunden und entfernt" << de;
}

// Every card of a built-in deck, through face down, face up and found: the
// picture is told once the card shows it, and it is the picture the card shows.
void ScreenReaderTest::cardsTellTheirPicture()
{
    QFETCH(QString, language);
    QFETCH(bool, removeMatch);
    QFETCH(QString, faceDown);
    QFETCH(QString, faceUp);
    QFETCH(QString, found);
    QFETCH(QStringList, words);
    Localization::install(QLocale(language));
    const auto english = qScopeGuard([] { Localization::install(QLocale(QLocale::English, QLocale::UnitedStates)); });

    ViewHarness h;
    const QString deck = h.services.resourceDirectory + QStringLiteral("/Cards/Kids");
    QVERIFY(QDir().mkpath(deck));
    for (const Picture &picture : kidsPictures())
        savePicture(deck + u'/' + picture.file, picture.colour);
    h.services.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    h.services.settings->setInteger(SettingsKeys::removeMatch, removeMatch ? 1 : 0);
    QVERIFY(h.show());
    h.startSolo();
    QCOMPARE(h.cells().size(), 12);

    for (int i = 0; i < 12; ++i)
        QCOMPARE(accessibleName(h.cells().at(i)), faceDown.arg(i + 1));

    QSet<int> seen;
    for (int i = 0; i < 12; ++i) {
        if (h.game->cards().at(i).isMatched)
            continue;
        const int picture = pictureOf(h.game->cards().at(i), kidsPictures());
        QVERIFY2(picture >= 0, "a card shows none of the deck's pictures");
        seen.insert(picture);
        const QString word = words.at(picture);
        const int partner = h.partnerOf(i);

        press(h.cells().at(i));
        QVERIFY(h.game->cards().at(i).isFaceUp);
        QCOMPARE(accessibleName(h.cells().at(i)), faceUp.arg(i + 1).arg(word));
        // The other card of the pair keeps its picture to itself.
        QCOMPARE(accessibleName(h.cells().at(partner)), faceDown.arg(partner + 1));

        press(h.cells().at(partner));
        h.settle();
        if (!h.game->isGameActive())
            break; // the last pair ends the game and takes the board away
        QVERIFY(h.game->cards().at(partner).isMatched);
        QCOMPARE(accessibleName(h.cells().at(i)), found.arg(i + 1).arg(word));
        QCOMPARE(accessibleName(h.cells().at(partner)), found.arg(partner + 1).arg(word));
    }
    QCOMPARE(seen.size(), 6);
}

// A photo from the Pictures folder is named by its file name without the
// suffix, as it is: no table, no number taken off, no dashes read as blanks; a
// byte that is not UTF-8 shows as U+FFFD, and markup stays text.
void ScreenReaderTest::photosAreNamedByTheirFileName()
{
    QTemporaryDir pictures;
    QVERIFY(pictures.isValid());
    const QList<Picture> files{
        {QStringLiteral("13-giraffe.png"), QColor(200, 40, 40)},
        {QStringLiteral("IMG_0042.PNG"), QColor(40, 200, 40)},
        {QStringLiteral("holiday.2019.png"), QColor(40, 40, 200)},
        {QStringLiteral("Oma & <b>Opa<b>.png"), QColor(200, 200, 40)},
        {QStringLiteral("Trip/beach-day.png"), QColor(40, 200, 200)},
        {QStringLiteral("M\\xfcller.png"), QColor(200, 40, 200)}, // written below as bytes
    };
    const QStringList names{"13-giraffe", "IMG_0042", "holiday.2019", "Oma & <b>Opa<b>", "beach-day",
                            QStringLiteral("M\ufffdller")};
    QVERIFY(QDir(pictures.path()).mkpath(QStringLiteral("Trip")));
    for (const Picture &picture : files.mid(0, 5))
        savePicture(pictures.path() + u'/' + picture.file, picture.colour);
    const QByteArray notUtf8 = QFile::encodeName(pictures.path()) + "/M\xfcller.png";
    savePictureAtBytes(notUtf8, files.at(5).colour);
    // QTemporaryDir cannot name that file to remove it.
    const auto removeNotUtf8 = qScopeGuard([&] { ::unlink(notUtf8.constData()); });

    ViewHarness h(1, QSize(1100, 700), pictures.path());
    h.services.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    QVERIFY(h.show());
    h.startSolo();
    QCOMPARE(h.cells().size(), 12);

    QSet<int> seen;
    for (int i = 0; i < 12; ++i) {
        if (h.game->cards().at(i).isMatched)
            continue;
        QCOMPARE(accessibleName(h.cells().at(i)), QStringLiteral("Card %1 of 12, face down").arg(i + 1));
        const int picture = pictureOf(h.game->cards().at(i), files);
        QVERIFY2(picture >= 0, "a card shows none of the photos");
        seen.insert(picture);
        press(h.cells().at(i));
        QCOMPARE(accessibleName(h.cells().at(i)),
                 QStringLiteral("Card %1 of 12, %2, face up").arg(i + 1).arg(names.at(picture)));
        const int partner = h.partnerOf(i);
        press(h.cells().at(partner));
        h.settle();
        if (!h.game->isGameActive())
            break;
        QCOMPARE(accessibleName(h.cells().at(partner)),
                 QStringLiteral("Card %1 of 12, %2, found").arg(partner + 1).arg(names.at(picture)));
    }
    QCOMPARE(seen.size(), 6);
}

// The header is a notification that is shown anew with each text, so a
// screen reader speaks whose turn it is and "pair found" while the focus
// stays on the board; a text that does not change is not told again.
void ScreenReaderTest::headerChangesAreAnnounced()
{
    // Qt reports events only while its bridge to AT-SPI is active (see AccessibilityBus).
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    ViewHarness h;
    QVERIFY(h.show());
    QQuickItem *header = h.item("headerText");
    QVERIFY(header);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(header);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);

    Recorder recorder;
    h.startVersus(QStringLiteral("Ann"), QStringLiteral("Bob"));
    QVERIFY(h.game->isGameActive());
    int shown = Recorder::count(header, QAccessible::ObjectShow);
    QVERIFY(shown >= 1);
    QCOMPARE(iface->text(QAccessible::Name), h.game->headerText());

    // Each tap that changes the header is told once, with the new text.
    const auto tap = [&](int index, const QString &expected) {
        press(h.cells().at(index));
        h.settle();
        QCOMPARE(h.game->headerText(), expected);
        QCOMPARE(Recorder::count(header, QAccessible::ObjectShow), ++shown);
        QCOMPARE(iface->text(QAccessible::Name), expected);
    };
    const QString ann = NameText::isolated(QStringLiteral("Ann"));
    const QString annChooses = Localization::format("player_choose_second_card", {ann});
    const int first = 0;
    tap(first, annChooses);
    tap(h.partnerOf(first), Localization::format("player_found_pair", {ann}));
    const int second = h.partnerOf(first) == 1 ? 2 : 1;
    tap(second, annChooses);

    // A miss passes the turn when the cards turn back.
    int other = 0;
    while (h.game->cards().at(other).isMatched || other == second || other == h.partnerOf(second))
        ++other;
    press(h.cells().at(other));
    h.settle();
    QCOMPARE(h.game->headerText(), annChooses);
    QCOMPARE(Recorder::count(header, QAccessible::ObjectShow), shown);
    h.services.scheduler.advance(1000);
    h.settle();
    QCOMPARE(h.game->headerText(), Localization::format("player_turn", {NameText::isolated(QStringLiteral("Bob"))}));
    const int afterMiss = Recorder::count(header, QAccessible::ObjectShow);
    QCOMPARE(afterMiss, shown + 1);

    // A tap the game ignores (a found card) changes nothing and tells nothing.
    press(h.cells().at(first));
    h.settle();
    QCOMPARE(h.game->headerText(), Localization::format("player_turn", {NameText::isolated(QStringLiteral("Bob"))}));
    QCOMPARE(Recorder::count(header, QAccessible::ObjectShow), afterMiss);
}

void ScreenReaderTest::mainWindowHasAName()
{
    TestServices services;
    services.makeDeck(defaultCardDeck, 24);
    AppDelegate delegate(services.services(), [] {});
    QVERIFY(delegate.applicationDidFinishLaunching());
    QQuickWindow *window = delegate.window();
    QVERIFY(window);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    QVERIFY(iface);
    // The window's own name is its title, which is empty; the pane that holds
    // the whole game, first below the window, carries the name.
    QCOMPARE(window->title(), QString());
    QAccessibleInterface *pane = nullptr;
    for (int i = 0; i < iface->childCount() && !pane; ++i) {
        if (iface->child(i)->role() == QAccessible::Pane)
            pane = iface->child(i);
    }
    QVERIFY(pane);
    QCOMPARE(pane->text(QAccessible::Name), QStringLiteral("Vendralo"));
    QCOMPARE(pane->object()->objectName(), QStringLiteral("contentView"));
}

// As VIEWS_TEST_MAIN, on the test's own accessibility bus: Qt's bridge to
// AT-SPI then turns active (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 stands in for
// the screen reader), and only then does Qt report accessibility events. The
// bus starts before the application reads its address and stops after it has gone.
int main(int argc, char *argv[])
{
    qputenv("QSG_RENDER_LOOP", "basic");
    AccessibilityBus bus;
    QString error;
    if (!bus.start(&error))
        qWarning("%s: the header's announcements cannot be checked", qPrintable(error));
    if (!bus.sessionAddress().isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.sessionAddress().toUtf8());
    QGuiApplication app(argc, argv);
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    ScreenReaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenreader.moc"
