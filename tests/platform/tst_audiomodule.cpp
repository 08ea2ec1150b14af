#include "ConsoleRecorder.h"
#include "ModuleAudioPlayerFactory.h"
#include "Worker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Whether a library whose file name contains part is mapped into this process.
bool mapped(const char *part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

} // namespace

// The desktop's audio comes in as a module, only when an effect or a preload asks for it.
class AudioModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheSoundStackOnlyWhenAsked();
    void aMissingModuleFailsEveryEffectWithALine();
    void aMissingFileFailsAtOnce();

private:
    QString makeFile(const QString &name)
    {
        QFile file(m_dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("not a sound");
        return file.fileName();
    }
    QTemporaryDir m_dir;
    ThreadPoolWorker m_worker;
};

void AudioModuleTest::loadsTheSoundStackOnlyWhenAsked()
{
    QVERIFY2(!mapped("libQt6Multimedia"), "the process starts without the sound stack");
    ModuleAudioPlayerFactory factory(&m_worker, {QStringLiteral(VENDRALO_AUDIO_MODULE)});
    QCOMPARE(factory.state(), ModuleAudioPlayerFactory::State::NotLoaded);
    QVERIFY(!mapped("libQt6Multimedia"));

    // An effect asked for before the module is there plays once it is: the
    // player stands in and hands over (a file that is no sound fails then,
    // with the module's own line).
    ConsoleRecorder console;
    QString error;
    std::unique_ptr<AudioPlayer> player = factory.create(makeFile(QStringLiteral("early.mp3")), &error);
    QVERIFY2(player, qPrintable(error));
    player->setVolume(0.5f);
    player->play();
    QCOMPARE(factory.state(), ModuleAudioPlayerFactory::State::Loading);
    QTRY_COMPARE_WITH_TIMEOUT(factory.state(), ModuleAudioPlayerFactory::State::Loaded, 20000);
    QVERIFY(mapped("libQt6Multimedia"));
    QTRY_VERIFY_WITH_TIMEOUT(!console.lines.isEmpty(), 20000);
    QVERIFY2(console.lines.first().startsWith(QStringLiteral("Fehler beim Abspielen von ")), qPrintable(console.lines.first()));
}

void AudioModuleTest::aMissingModuleFailsEveryEffectWithALine()
{
    ConsoleRecorder console;
    ModuleAudioPlayerFactory factory(&m_worker, {m_dir.filePath(QStringLiteral("absent.so"))});
    const QString path = makeFile(QStringLiteral("x.mp3"));
    QString error;
    std::unique_ptr<AudioPlayer> waiting = factory.create(path, &error);
    QVERIFY(waiting);
    waiting->play();
    std::unique_ptr<AudioPlayer> dropped = factory.create(path, &error);
    dropped.reset(); // goes before the module is looked for: no line for it
    QTRY_COMPARE_WITH_TIMEOUT(factory.state(), ModuleAudioPlayerFactory::State::Failed, 20000);
    QCOMPARE(console.lines.size(), 2);
    QVERIFY(console.lines.at(0).startsWith(QStringLiteral("Audio-Modul konnte nicht geladen werden: ")));
    QVERIFY(console.lines.at(1).startsWith(QStringLiteral("Fehler beim Abspielen von ")));
    // Later effects fail at once, without looking again.
    QVERIFY(!factory.create(path, &error));
    QVERIFY(!error.isEmpty());
}

void AudioModuleTest::aMissingFileFailsAtOnce()
{
    ModuleAudioPlayerFactory factory(&m_worker, {m_dir.filePath(QStringLiteral("absent.so"))});
    QString error;
    QVERIFY(!factory.create(m_dir.filePath(QStringLiteral("missing.mp3")), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(factory.state(), ModuleAudioPlayerFactory::State::NotLoaded);
}

QTEST_GUILESS_MAIN(AudioModuleTest)
#include "tst_audiomodule.moc"
