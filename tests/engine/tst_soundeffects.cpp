/*
 * Checks how SoundEffects turns an effect name into a playing file, with a settings store, sound
 * files and a factory that records players. A test builds a fixture, may change a setting, a file
 * or the factory, calls play() or preload(), and then reads two records: the plays, with volume
 * and whether the player is still alive, and the console lines. Together they pin down that
 * settings are read at play time, that a missing file costs a console line but no failure, and
 * that one effect sounds at a time.
 */
#include "ConsoleRecorder.h"
#include "Settings.h"
#include "SoundEffects.h"
#include "TestServices.h"

#include <QFile>
#include <QtTest>

namespace {

// Sounds on at the default volume, the four files in place.
struct SoundFixture
{
    // The defaults must be written: with the playSounds key absent nothing plays, as the "absent"
    // row below shows.
    SoundFixture()
    {
        createDefaultSettings(*t.settings);
        t.makeSounds();
    }
    // The result keeps using the settings pointer on later plays, so the fixture has to outlive
    // it. Declaring the fixture first in a test ensures that, since locals are destroyed in
    // reverse order.
    SoundEffects effects() { return SoundEffects(t.settings.get(), &t.audio, t.resourceDirectory); }
    // A stored value of the setting: an integer, a text, or none (invalid).
    void store(const QString &key, const QVariant &value)
    {
        // Without this, an invalid value would leave the default from the constructor in place,
        // and the "absent" rows would test that default instead of a missing key.
        t.settings->remove(key);
        // Only a plain int is stored as a number. The text "12.5" goes through the last branch, so
        // the store has to convert it when reading.
        if (value.typeId() == QMetaType::Int)
            t.settings->setInteger(key, value.toInt());
        else if (value.isValid())
            t.settings->setString(key, value.toString());
    }
    TestServices t;
};

} // namespace

class SoundEffectsTest : public QObject
{
    Q_OBJECT

private slots:
    void playSoundsSetting_data();
    void playSoundsSetting();
    void volume_data();
    void volume();
    void settingsAreReadForEveryEffect();
    void missingFile_data();
    void missingFile();
    void playerCreationFails();
    void newEffectCutsTheLast();
    void withoutAudio();
    void preloadsTheEffectsThatExist();
};

void SoundEffectsTest::playSoundsSetting_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: key absent
    QTest::addColumn<bool>("plays");
    // Exactly 1 switches sounds on, as a number or as text. The rows for 2 and -1 rule out a mere
    // test for non-zero.
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("1 as text") << QVariant(QStringLiteral("1")) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("2") << QVariant(2) << false;
    QTest::newRow("-1") << QVariant(-1) << false;
    QTest::newRow("text") << QVariant(QStringLiteral("yes")) << false;
    QTest::newRow("absent") << QVariant() << false;
}

void SoundEffectsTest::playSoundsSetting()
{
    QFETCH(QVariant, value);
    QFETCH(bool, plays);
    SoundFixture f;
    f.store(SettingsKeys::playSounds, value);
    // The deleted file turns the console into a second probe. Switched on, card_flip gives one
    // play and card_done one line; switched off, both counts stay 0.
    QFile::remove(f.t.resourceDirectory + QStringLiteral("/Sounds/card_done.mp3"));
    ConsoleRecorder console;
    SoundEffects effects = f.effects();
    effects.play(QStringLiteral("card_flip"));
    effects.play(QStringLiteral("card_done")); // its file is missing
    QCOMPARE(f.t.audio.plays.size(), plays ? 1 : 0);
    // Switched off, not even a missing file is reported.
    QCOMPARE(console.lines.size(), plays ? 1 : 0);
}

void SoundEffectsTest::volume_data()
{
    // The stored percentage is divided by 100 and held within 0 to 1: 50 gives 0.5, while 150 ends
    // at 1.0 and -20 at 0.0. Text that is no number counts as 0.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<float>("volume");
    QTest::newRow("50") << QVariant(50) << 0.5f;
    QTest::newRow("100") << QVariant(100) << 1.0f;
    QTest::newRow("150") << QVariant(150) << 1.0f;
    QTest::newRow("0") << QVariant(0) << 0.0f;
    QTest::newRow("-20") << QVariant(-20) << 0.0f;
    QTest::newRow("12.5") << QVariant(QStringLiteral("12.5")) << 0.125f;
    QTest::newRow("not a number") << QVariant(QStringLiteral("loud")) << 0.0f;
    // NaN compares false with both bounds, so a plain range check would let it through to the
    // player. The row demands 0.
    QTest::newRow("nan") << QVariant(QStringLiteral("nan")) << 0.0f;
    QTest::newRow("absent") << QVariant() << 0.0f;
}

void SoundEffectsTest::volume()
{
    QFETCH(QVariant, value);
    QFETCH(float, volume);
    SoundFixture f;
    f.store(SettingsKeys::volumeSound, value);
    SoundEffects effects = f.effects();
    effects.play(QStringLiteral("card_reset"));
    // Volume 0 is not the same as switched off: a player is still made, prepared and started in
    // the rows that expect 0.0.
    QCOMPARE(f.t.audio.plays.size(), 1);
    QCOMPARE(f.t.audio.plays.first().volume, volume);
    QVERIFY(f.t.audio.plays.first().prepared);
    QVERIFY(f.t.audio.plays.first().played);
}

// One SoundEffects object lives through all the changes, so values cached at construction would
// fail here. Four calls give three plays, because the third falls while sounds are off; the
// volumes are 0.5, then 0.2 twice.
void SoundEffectsTest::settingsAreReadForEveryEffect()
{
    SoundFixture f;
    SoundEffects effects = f.effects();
    effects.play(QStringLiteral("card_flip"));
    f.t.settings->setInteger(SettingsKeys::volumeSound, 20);
    effects.play(QStringLiteral("card_flip"));
    f.t.settings->setInteger(SettingsKeys::playSounds, 0);
    effects.play(QStringLiteral("card_flip"));
    f.t.settings->setInteger(SettingsKeys::playSounds, 1);
    effects.play(QStringLiteral("card_flip"));
    QCOMPARE(f.t.audio.plays.size(), 3);
    QCOMPARE(f.t.audio.plays.at(0).volume, 0.5f);
    QCOMPARE(f.t.audio.plays.at(1).volume, 0.2f);
    QCOMPARE(f.t.audio.plays.at(2).volume, 0.2f);
}

void SoundEffectsTest::missingFile_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("line");
    QTest::newRow("card_flip") << "card_flip" << "Sounddatei Sounds/card_flip.mp3 nicht gefunden";
    QTest::newRow("card_done") << "card_done" << "Sounddatei Sounds/card_done.mp3 nicht gefunden";
    QTest::newRow("card_reset") << "card_reset" << "Sounddatei Sounds/card_reset.mp3 nicht gefunden";
    QTest::newRow("done") << "done" << "Sounddatei Sounds/done.mp3 nicht gefunden";
}

void SoundEffectsTest::missingFile()
{
    QFETCH(QString, effect);
    QFETCH(QString, line);
    SoundFixture f;
    // The second word of the expected line is the path below the resource folder, for example
    // Sounds/card_flip.mp3, so the row needs no column for the file.
    QVERIFY(QFile::remove(f.t.resourceDirectory + u'/' + line.section(u' ', 1, 1)));
    ConsoleRecorder console;
    SoundEffects effects = f.effects();
    // An effect whose file exists has to be playing first, to show that the failed attempts leave
    // it alone. When card_flip is the missing one, done takes that part.
    effects.play(effect == QLatin1String("card_flip") ? QStringLiteral("done") : QStringLiteral("card_flip"));
    effects.play(effect);
    effects.play(effect);
    QCOMPARE(console.lines, (QStringList{line, line})); // one line per attempt
    QCOMPARE(f.t.audio.plays.size(), 1);
    QVERIFY(f.t.audio.plays.first().alive); // the last effect plays on

    // Without a resource folder every file is missing.
    SoundEffects withoutResources(f.t.settings.get(), &f.t.audio, QString());
    // Drops the two lines from above, so the comparison sees just what the object without
    // resources reports.
    console.lines.clear();
    withoutResources.play(effect);
    QCOMPARE(console.lines, QStringList{line});
}

void SoundEffectsTest::playerCreationFails()
{
    SoundFixture f;
    // The file exists but its player can't be made, which is a different case from a missing file
    // and has its own message.
    f.t.audio.failing = QStringList{QStringLiteral("card_done.mp3")};
    ConsoleRecorder console;
    SoundEffects effects = f.effects();
    effects.play(QStringLiteral("card_flip"));
    effects.play(QStringLiteral("card_done"));
    QCOMPARE(console.lines, QStringList{QStringLiteral("Fehler beim Abspielen von Sounds/card_done.mp3: decoder error")});
    QCOMPARE(f.t.audio.plays.size(), 1);
    // The flip survives the failed card_done: the running player is given up only once its
    // successor exists.
    QVERIFY(f.t.audio.plays.first().alive);
    effects.play(QStringLiteral("card_done")); // the next attempt tries again
    QCOMPARE(console.lines.size(), 2);
}

void SoundEffectsTest::newEffectCutsTheLast()
{
    SoundFixture f;
    {
        // The inner block ends the life of the effects while the fixture stays, so the record can
        // still be read afterwards.
        SoundEffects effects = f.effects();
        effects.play(QStringLiteral("card_flip"));
        effects.play(QStringLiteral("card_done"));
        QVERIFY(!f.t.audio.plays.at(0).alive);
        QVERIFY(f.t.audio.plays.at(1).alive);
    }
    QVERIFY(!f.t.audio.plays.at(1).alive); // gone with the effects that played it
}

void SoundEffectsTest::withoutAudio()
{
    // No player can be made: silent, and no line, since the file is there.
    SoundFixture f;
    ConsoleRecorder console;
    SoundEffects effects(f.t.settings.get(), nullptr, f.t.resourceDirectory);
    effects.play(QStringLiteral("card_flip"));
    QVERIFY(console.lines.isEmpty());
    QVERIFY(f.t.audio.plays.isEmpty());
}

void SoundEffectsTest::preloadsTheEffectsThatExist()
{
    SoundFixture f;
    QVERIFY(QFile::remove(f.t.resourceDirectory + QStringLiteral("/Sounds/card_reset.mp3")));
    ConsoleRecorder console;
    SoundEffects::preload(&f.t.audio, f.t.resourceDirectory);
    // The paths go to the factory as one list in one call, not in a call for each file.
    QCOMPARE(f.t.audio.preloads.size(), 1);
    QStringList names;
    // Keeps the last two path parts, such as Sounds/done.mp3, so the place of the resource folder
    // doesn't matter.
    for (const QString &path : f.t.audio.preloads.first())
        names.append(path.section(u'/', -2));
    // The order counts in this comparison too: the absent card_reset is left out and the others
    // keep their places.
    QCOMPARE(names, (QStringList{"Sounds/card_flip.mp3", "Sounds/card_done.mp3", "Sounds/done.mp3"}));
    // The missing file is reported when its effect plays, not at start-up.
    QVERIFY(console.lines.isEmpty());
    QVERIFY(f.t.audio.plays.isEmpty());

    // Nothing to preload: no call, no crash.
    SoundEffects::preload(&f.t.audio, QString());
    SoundEffects::preload(nullptr, f.t.resourceDirectory);
    // Still the one call from above: neither the empty folder nor the null factory added another.
    QCOMPARE(f.t.audio.preloads.size(), 1);
}

// Runs the slots under a QCoreApplication, with no display needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(SoundEffectsTest)
#include "tst_soundeffects.moc"
