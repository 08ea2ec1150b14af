#pragma once

#include "AudioPlayer.h"

#include <QStringList>
#include <memory>
#include <vector>

class DeferredAudioPlayer;
class Worker;

// The desktop's audio: Qt Multimedia, GStreamer and PulseAudio come in with
// the audio module, which is loaded on the worker at the first preload or
// effect, not when the process starts. A game with sound off never loads
// them. A player made while the module is loading plays once it is there.
class ModuleAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    // modulePaths: where the module may be, tried in order. The worker must
    // outlive the factory or drop its completions when it goes first.
    explicit ModuleAudioPlayerFactory(Worker *worker, QStringList modulePaths = defaultModulePaths());
    ~ModuleAudioPlayerFactory() override;

    std::unique_ptr<AudioPlayer> create(const QString &filePath, QString *errorText) override;
    void preload(const QStringList &filePaths) override;

    enum class State { NotLoaded, Loading, Loaded, Failed };
    State state() const { return m_state; }
    // Beside the program, and where the install layout puts it relative to the program.
    static QStringList defaultModulePaths();

private:
    void startLoading();
    void loaded(AudioPlayerFactory *factory, const QString &error);

    Worker *m_worker;
    QStringList m_modulePaths;
    State m_state = State::NotLoaded;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // guards the load's completion
    std::unique_ptr<AudioPlayerFactory> m_factory;
    QStringList m_pendingPreloads;
    std::shared_ptr<std::vector<DeferredAudioPlayer *>> m_waiting = std::make_shared<std::vector<DeferredAudioPlayer *>>();
    friend class DeferredAudioPlayer;
};
