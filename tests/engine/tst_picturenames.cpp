// The names screen readers give the card pictures: made from a deck file's
// name, looked up for the built-in decks, and carried by the decoded picture
// to the card and the card model.
#include "CardListModel.h"
#include "DeckFolder.h"
#include "FileNames.h"
#include "Localization.h"
#include "MemoryCard.h"
#include "PictureNames.h"
#include "PicturesFolderLibrary.h"
#include "SettingsStore.h"
#include "TestServices.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the folders a path needs and writes a 40 by 30 PNG there. QVERIFY returns from this
// helper only, so after a failed save the calling test runs on with the failure recorded.
void savePicture(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

// Puts US English back. Tests that install another language run this from a scope guard, because a
// failing QCOMPARE returns early and would otherwise leave its language installed for the tests
// after it.
void useEnglish()
{
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once per row of the slot
// of the same name ending in _data. A new data slot must keep that suffix, or its rows reach no
// test.
class PictureNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void readableName_data();
    void readableName();
    void tableKey_data();
    void tableKey();
    void deckFileNames_data();
    void deckFileNames();
    void decodedDeckPicturesCarryTheirName();
    void photosCarryTheirFileName();
    void cardsShareTheirPicturesName();
};

void PictureNamesTest::readableName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("number prefix") << "/d/13-giraffe.jpg" << "giraffe";
    QTest::newRow("dashes") << "/d/30-ice-cream.png" << "ice cream";
    QTest::newRow("underscores, doubled") << "/d/07_big__red_bus.PNG" << "big red bus";
    QTest::newRow("no prefix") << "/d/Sunset-over-Lake.jpeg" << "Sunset over Lake";
    // Digits count as a prefix only when a separator follows. Here the whole base name is a
    // number, so it stays; in the next row the digits run straight into a letter and stay too.
    QTest::newRow("only a number") << "/d/2001.png" << "2001";
    QTest::newRow("a number that is part of the word") << "/d/80s-radio.jpg" << "80s radio";
    // Cutting the prefix "13-" would leave nothing to read out, so the number itself is the name.
    QTest::newRow("nothing after the prefix") << "/d/13-.png" << "13";
    // Only the last suffix goes. Cutting at the first dot would give "holiday".
    QTest::newRow("inner dots") << "/d/holiday.2019.png" << "holiday.2019";
    QTest::newRow("no suffix") << "/d/red-bus" << "red bus";
    QTest::newRow("no folder") << "05-cat.png" << "cat";
    // The byte 0xFC is not valid UTF-8 here. The path keeps it in a form of its own, but a name
    // meant for reading shows U+FFFD in its place.
    QTest::newRow("not UTF-8") << FileNames::fromBytes("/d/05-M\xfcller-Hof.png") << QStringLiteral("M\ufffdller Hof");
}

void PictureNamesTest::readableName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(PictureNames::readableName(path), expected);
}

// A key is "picture_" plus the readable name in lower case with underscores between the words:
// "12-t-rex.jpg" loses "12-" and gives "picture_t_rex". The folder has no part in it.
void PictureNamesTest::tableKey_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("word") << "/Cards/Kids/13-giraffe.jpg" << QByteArray("picture_giraffe");
    QTest::newRow("dashes") << "/Cards/80s/12-t-rex.jpg" << QByteArray("picture_t_rex");
    QTest::newRow("letter case") << "/Cards/Kids/Ice-Cream.png" << QByteArray("picture_ice_cream");
    // An empty key means that no table entry can exist for the name. The ü is neither dropped nor
    // replaced, since that could make the key match some other picture's entry.
    QTest::newRow("letters a key cannot hold") << "/Cards/Kids/05-M\u00fcller.png" << QByteArray();
    QTest::newRow("not UTF-8") << FileNames::fromBytes("/Cards/Kids/05-M\xfcller.png") << QByteArray();
    QTest::newRow("only a number") << "/Cards/Kids/2001.png" << QByteArray("picture_2001");
}

void PictureNamesTest::tableKey()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, expected);
    QCOMPARE(PictureNames::tableKey(path), expected);
}

// A name comes from the table of the language, then from the English table, then from the file
// name. The tables count only for built-in decks, and the path's last folder tells which deck it
// is.
void PictureNamesTest::deckFileNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    const QString giraffe = QStringLiteral("/res/Cards/Kids/13-giraffe.jpg");
    QTest::newRow("en") << "en" << giraffe << "giraffe";
    QTest::newRow("de") << "de" << giraffe << "Giraffe";
    QTest::newRow("fr") << "fr" << giraffe << "girafe";
    QTest::newRow("es") << "es" << giraffe << "jirafa";
    QTest::newRow("it") << "it" << giraffe << "giraffa";
    QTest::newRow("nl") << "nl" << giraffe << "giraf";
    QTest::newRow("a language without a table takes English") << "ja" << giraffe << "giraffe";
    // The file name alone would give "t rex", so this row fails if the table is passed over.
    QTest::newRow("the table's words read better") << "en" << "/res/Cards/80s/12-t-rex.jpg" << "T. rex";
    // Decks share the names of the motifs they share.
    QTest::newRow("shared, 70s") << "de" << "/res/Cards/70s/19-microphone.jpg" << "Mikrofon";
    QTest::newRow("shared, 80s") << "de" << "/res/Cards/80s/11-microphone.jpg" << "Mikrofon";
    // The deck is built in but the picture has no entry, so the German reader gets the words of
    // the file name and not a bare key.
    QTest::newRow("built-in deck, no name in the tables") << "de" << "/res/Cards/Kids/31-zebra_stripes.png"
                                                          << "zebra stripes";
    // The same file name has a German entry under Kids. Holiday is not a built-in deck, so its
    // picture must not pick that entry up.
    QTest::newRow("another deck reads its files") << "de" << "/res/Cards/Holiday/13-giraffe.jpg" << "giraffe";
    QTest::newRow("deck names are case-sensitive") << "de" << "/res/Cards/kids/13-giraffe.jpg" << "giraffe";
}

void PictureNamesTest::deckFileNames()
{
    QFETCH(QString, language);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    Localization::install(QLocale(language));
    const auto english = qScopeGuard(useEnglish);
    QCOMPARE(PictureNames::forDeckFile(path), expected);
    const QString deck = QFileInfo(path).dir().dirName();
    // Callers that already know whether the deck is built in can pass that along. Both forms must
    // agree, so each row checks them against the same expected name.
    QCOMPARE(PictureNames::forDeckFile(path, PictureNames::isBuiltInDeck(deck)), expected);
}

// The dealing never sees a path: the picture a deck gives it carries its name.
void PictureNamesTest::decodedDeckPicturesCarryTheirName()
{
    // German makes the source of a name visible: the table says "Giraffe", the file name
    // "giraffe". In English both would read the same.
    Localization::install(QLocale(QLocale::German, QLocale::Germany));
    const auto english = qScopeGuard(useEnglish);
    QTemporaryDir resources;
    QVERIFY(resources.isValid());
    savePicture(resources.filePath(QStringLiteral("Cards/Kids/13-giraffe.png")));
    savePicture(resources.filePath(QStringLiteral("Cards/Kids/02-cat.png")));
    savePicture(resources.filePath(QStringLiteral("Cards/Mine/13-giraffe.png")));

    const QStringList kids = DeckFolder(resources.path(), QStringLiteral("Kids"), QLocale::c()).picturePaths();
    // The giraffe was saved first but the cat is expected first, so the order comes from the
    // deck's list, where 02 stands before 13, and not from when the files were written.
    const QList<QImage> decoded = DeckFolder::decodeFirstPictures(kids, 2);
    QCOMPARE(decoded.size(), 2);
    QCOMPARE(decoded.at(0).text(PictureNames::imageTextKey), QStringLiteral("Katze"));
    QCOMPARE(decoded.at(1).text(PictureNames::imageTextKey), QStringLiteral("Giraffe"));

    // The folder Mine is no built-in deck. Its giraffe has the same file name as the one in Kids
    // and still gets the plain file name.
    const QStringList mine = DeckFolder(resources.path(), QStringLiteral("Mine"), QLocale::c()).picturePaths();
    const QList<QImage> own = DeckFolder::decodeFirstPictures(mine, 1);
    QCOMPARE(own.size(), 1);
    QCOMPARE(own.at(0).text(PictureNames::imageTextKey), QStringLiteral("giraffe"));
}

void PictureNamesTest::photosCarryTheirFileName()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    savePicture(root.filePath(QStringLiteral("Trip/13-beach_day.png")));
    TestServices services;
    // The stored answer stands in for a user who has allowed access, so the library has no need of
    // a question.
    services.settings->setString(PicturesFolderLibrary::accessKey, QStringLiteral("authorized"));
    PicturesFolderLibrary library(services.settings.get(), root.path());
    const QImage photo = library.requestImage(root.filePath(QStringLiteral("Trip/13-beach_day.png")), QSize(64, 64));
    QVERIFY(!photo.isNull());
    // As the file is named: the photo library has no number prefixes and no tables.
    QCOMPARE(photo.text(PictureNames::imageTextKey), QStringLiteral("13-beach_day"));
    QVERIFY(library.requestImage(root.filePath(QStringLiteral("missing.png")), QSize(64, 64)).isNull());
}

// The name travels as text inside the image, under imageTextKey. MemoryCard takes it from there,
// so both cards of a pair get it from the same picture without any path.
void PictureNamesTest::cardsShareTheirPicturesName()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setText(PictureNames::imageTextKey, QStringLiteral("giraffe"));
    const QUuid pair = QUuid::createUuid();
    const MemoryCard first(picture, pair);
    const MemoryCard second(picture, pair);
    QCOMPARE(first.pictureName, QStringLiteral("giraffe"));
    QCOMPARE(second.pictureName, QStringLiteral("giraffe"));
    QImage unnamed(8, 8, QImage::Format_RGB32);
    unnamed.fill(Qt::blue);
    const MemoryCard third(unnamed, QUuid::createUuid());
    // A picture without the text gives an empty name, not a made-up one.
    QCOMPARE(third.pictureName, QString());

    CardListModel model;
    // The unnamed card sits between the two of the pair, so a model that gave the wrong row's name
    // would fail at row 1.
    model.setCards({first, third, second});
    // Views written in QML look a role up by this string, so a changed spelling would break them
    // without a compiler error.
    QCOMPARE(model.roleNames().value(CardListModel::PictureNameRole), QByteArray("pictureName"));
    QCOMPARE(model.data(model.index(0), CardListModel::PictureNameRole).toString(), QStringLiteral("giraffe"));
    QCOMPARE(model.data(model.index(1), CardListModel::PictureNameRole).toString(), QString());
    QCOMPARE(model.data(model.index(2), CardListModel::PictureNameRole).toString(), QStringLiteral("giraffe"));
    // Turning a card keeps its name.
    model.setFaceUp(0, true);
    QCOMPARE(model.data(model.index(0), CardListModel::PictureNameRole).toString(), QStringLiteral("giraffe"));
}

// Runs without a GUI application. That is enough for QImage, but a test using QPixmap or widgets
// would need another main macro.
QTEST_GUILESS_MAIN(PictureNamesTest)
#include "tst_picturenames.moc"
