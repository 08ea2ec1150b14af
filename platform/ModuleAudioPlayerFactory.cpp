/*
 * Loads the audio module on the worker when sound is first needed, then passes calls on to the
 * factory the module makes. Until then create() gives out a DeferredAudioPlayer, which enters
 * itself in a list shared with the factory, and preload() gathers its paths. The load's completion
 * ends in loaded(), which records the outcome, passes on the gathered paths and has each waiting
 * player take over. A failed load is final: later preloads do nothing and create() returns null.
 */
#include "ModuleAudioPlayerFactory.h"

#include "AudioModule.h"
#include "ConsoleLine.h"
#include "Worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>

// Stands in for the module's player until the module is loaded, then hands
// over what was asked of it.
class DeferredAudioPlayer final : public AudioPlayer
{
public:
    DeferredAudioPlayer(ModuleAudioPlayerFactory *factory, QString path)
        : m_waiting(factory->m_waiting), m_path(std::move(path))
    {
        factory->m_waiting->push_back(this);
    }
    ~DeferredAudioPlayer() override { forget(); }

    void setVolume(float volume) override
    {
        // Recorded even without a player: setVolume(0.5) and play() during the load reach the
        // module's player as the same two calls in takeOver().
        m_volume = volume;
        if (m_player)
            m_player->setVolume(volume);
    }
    void prepareToPlay() override
    {
        m_prepare = true;
        if (m_player)
            m_player->prepareToPlay();
    }
    void play() override
    {
        m_play = true;
        if (m_player)
            m_player->play();
    }

    // The module is there (factory) or could not be loaded (null).
    void takeOver(AudioPlayerFactory *factory, const QString &moduleError)
    {
        // Off the list first: from here on the factory has nothing more to tell this player.
        forget();
        QString error = moduleError;
        if (factory)
            m_player = factory->create(m_path, &error);
        if (!m_player) {
            reportPlaybackError(m_path, error);
            return;
        }
        // The volume goes first, so that playing does not start at the wrong loudness.
        m_player->setVolume(m_volume);
        if (m_prepare)
            m_player->prepareToPlay();
        if (m_play)
            m_player->play();
    }

private:
    void forget()
    {
        // The list is held weakly because a player may outlive the factory. Without the removal,
        // loaded() would call a player already destroyed.
        if (auto waiting = m_waiting.lock())
            waiting->erase(std::remove(waiting->begin(), waiting->end(), this), waiting->end());
        m_waiting.reset();
    }

    std::weak_ptr<std::vector<DeferredAudioPlayer *>> m_waiting;
    QString m_path;
    float m_volume = 1.0f;
    bool m_prepare = false;
    bool m_play = false;
    std::unique_ptr<AudioPlayer> m_player;
};

ModuleAudioPlayerFactory::ModuleAudioPlayerFactory(Worker *worker, QStringList modulePaths)
    : m_worker(worker), m_modulePaths(std::move(modulePaths))
{
}

// The module's players and factory go before it would be unloaded; it never is.
ModuleAudioPlayerFactory::~ModuleAudioPlayerFactory() = default;

QStringList ModuleAudioPlayerFactory::defaultModulePaths()
{
    const QString name = QStringLiteral("libvendralo_audio.so");
    const QString here = QCoreApplication::applicationDirPath();
    QStringList paths{here + u'/' + name};
#ifdef VENDRALO_AUDIO_MODULE_RELATIVE
    paths.append(QDir::cleanPath(here + QStringLiteral("/" VENDRALO_AUDIO_MODULE_RELATIVE "/") + name));
#endif
    return paths;
}

void ModuleAudioPlayerFactory::startLoading()
{
    if (m_state != State::NotLoaded)
        return;
    // Set before the job is handed over, so that further effects during the load do not start a
    // second one.
    m_state = State::Loading;
    // Loading the module maps some sixty libraries: tens of milliseconds, off the GUI thread.
    m_worker->run(
        [paths = m_modulePaths] {
            // This text stays as the error when none of the paths is a file.
            std::pair<MakeAudioPlayerFactory, QString> found{nullptr, QStringLiteral("no audio module")};
            for (const QString &path : paths) {
                if (!QFileInfo(path).isFile())
                    continue;
                // QLibrary's destructor does not unload the library, so the function found stays
                // valid after module goes out of scope.
                QLibrary module(path);
                found.first = reinterpret_cast<MakeAudioPlayerFactory>(module.resolve(makeAudioPlayerFactoryName));
                if (found.first)
                    break;
                found.second = module.errorString();
            }
            return found;
        },
        [this, alive = std::weak_ptr<int>(m_alive)](std::pair<MakeAudioPlayerFactory, QString> found) {
            // With the factory gone, m_alive has expired: this is not touched, and the module is
            // not asked for a factory nobody would own.
            if (!alive.expired())
                loaded(found.first ? found.first(consoleLine) : nullptr, found.second);
        });
}

void ModuleAudioPlayerFactory::loaded(AudioPlayerFactory *factory, const QString &error)
{
    // Stored before the players take over, so that create() and preload() go straight to the
    // module's factory from now on.
    m_factory.reset(factory);
    m_state = factory ? State::Loaded : State::Failed;
    if (!factory)
        consoleLine(QStringLiteral("Audio-Modul konnte nicht geladen werden: ") + error);
    if (factory && !m_pendingPreloads.isEmpty())
        factory->preload(std::exchange(m_pendingPreloads, {}));
    // A copy, because each takeOver() erases its player from *m_waiting, which would upset a loop
    // over the list itself.
    const std::vector<DeferredAudioPlayer *> waiting = *m_waiting;
    for (DeferredAudioPlayer *player : waiting)
        player->takeOver(factory, error);
}

void ModuleAudioPlayerFactory::preload(const QStringList &filePaths)
{
    if (m_factory) {
        m_factory->preload(filePaths);
        return;
    }
    if (m_state == State::Failed)
        return;
    // Gathered before the load starts, so that loaded() finds the paths; calls made during the
    // load add to the same list.
    m_pendingPreloads.append(filePaths);
    startLoading();
}

std::unique_ptr<AudioPlayer> ModuleAudioPlayerFactory::create(const QString &filePath, QString *errorText)
{
    if (m_factory)
        return m_factory->create(filePath, errorText);
    // The file's own problems are told at once, as the module's factory tells them.
    if (!opensForPlaying(filePath, errorText))
        return nullptr;
    if (m_state == State::Failed) {
        if (errorText)
            *errorText = QStringLiteral("no audio module");
        return nullptr;
    }
    startLoading();
    // The caller gets a player at once; should the load fail, the error goes to the console, not
    // to errorText.
    return std::make_unique<DeferredAudioPlayer>(this, filePath);
}
