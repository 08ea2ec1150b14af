/*
 * Answers sound and photo requests from memory and records what was asked for. A created player
 * writes its state into its factory's plays list, so the record remains after the player is gone.
 * Authorization callbacks run at once or are kept in a list until the test releases them.
 */
#include "TestDoubles.h"

#include <QFileInfo>

namespace {
// Holds an index because append() may move the records. The factory must outlive its players, and
// plays must not be shortened while one lives, since even the destructor writes there.
class FakePlayer final : public AudioPlayer
{
public:
    FakePlayer(FakeAudioPlayerFactory *factory, qsizetype index) : m_factory(factory), m_index(index) {}
    ~FakePlayer() override { m_factory->plays[m_index].alive = false; }
    void setVolume(float volume) override { m_factory->plays[m_index].volume = volume; }
    void prepareToPlay() override { m_factory->plays[m_index].prepared = true; }
    void play() override { m_factory->plays[m_index].played = true; }

private:
    FakeAudioPlayerFactory *m_factory;
    qsizetype m_index;
};
} // namespace

std::unique_ptr<AudioPlayer> FakeAudioPlayerFactory::create(const QString &filePath, QString *errorText)
{
    // Compares the name with its extension: "done.mp3" matches, "done" does not.
    if (failing.contains(QFileInfo(filePath).fileName())) {
        if (errorText)
            *errorText = failureText;
        return nullptr;
    }
    plays.append(Play{filePath});
    return std::make_unique<FakePlayer>(this, plays.size() - 1);
}

QStringList FakeAudioPlayerFactory::playedNames() const
{
    QStringList names;
    for (const Play &p : plays) {
        if (p.played)
            names.append(QFileInfo(p.file).completeBaseName());
    }
    return names;
}

QStringList FakePhotoLibrary::imageAssets()
{
    QStringList ids;
    for (const Asset &a : assets) {
        if (a.isStillImage)
            ids.append(a.id);
    }
    return ids;
}

void FakePhotoLibrary::requestAuthorization(std::function<void(PhotoAuthorization)> done)
{
    ++requests;
    if (holdRequests) {
        m_held.append(std::move(done));
        return;
    }
    if (status == PhotoAuthorization::NotDetermined)
        status = answer;
    done(status);
}

void FakePhotoLibrary::answerHeldRequests()
{
    // Emptied before the callbacks run, so a callback that asks again can be held without changing
    // the list being walked.
    const QList<std::function<void(PhotoAuthorization)>> held = std::exchange(m_held, {});
    if (status == PhotoAuthorization::NotDetermined)
        status = answer;
    for (const auto &done : held)
        done(status);
}

QImage FakePhotoLibrary::requestImage(const QString &asset, const QSize &target)
{
    {
        // Guards the size record only; assets must not change while other threads request
        // pictures.
        QMutexLocker lock(&m_requestMutex);
        requestedSizes.append(target);
    }
    for (const Asset &a : assets) {
        if (a.id == asset)
            return a.image;
    }
    return {};
}
