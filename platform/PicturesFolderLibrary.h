#pragma once

#include "PhotoLibrary.h"

#include <QString>
#include <functional>
#include <optional>

class SettingsStore;

// The desktop photo library: the user's Pictures folder (XDG pictures
// directory). Every still image below it belongs to the library; every direct
// subfolder that is not hidden is an album titled by the folder's name and
// holds every file below it. Assets and albums are named by absolute paths.
//
// Access is "not determined" until the user has answered a one-time question;
// the answer is kept in the settings store under accessKey ("authorized" or
// "denied"). A Pictures folder that is missing or cannot be read is
// "restricted": nothing the user answers can give access to it.
class PicturesFolderLibrary final : public PhotoLibrary
{
public:
    // Asks the user whether Vendralo may read the Pictures folder and calls
    // answer, on the main thread, when the user has answered: true allows,
    // false refuses, no value means the question went away unanswered, which
    // is not stored. The application shows a dialog and returns at once; the
    // deal that asked waits for the answer without blocking anything. Tests
    // answer directly.
    using AccessQuestion = std::function<void(std::function<void(std::optional<bool>)> answer)>;

    static inline const QString accessKey = QStringLiteral("PicturesAccess");

    // An empty root takes the user's Pictures folder.
    explicit PicturesFolderLibrary(SettingsStore *settings, const QString &root = QString());

    // Without a question, a request while not determined is refused and nothing is stored.
    void setAccessQuestion(AccessQuestion question) { m_question = std::move(question); }
    QString rootPath() const { return m_root; }

    PhotoAuthorization authorizationStatus() override;
    void requestAuthorization(std::function<void(PhotoAuthorization)> answer) override;
    QList<PhotoAlbum> userAlbums() override;
    QStringList imageAssets() override;
    QStringList assetsInAlbum(const PhotoAlbum &album) override;
    QImage requestImage(const QString &asset, const QSize &target) override;

private:
    SettingsStore *m_settings;
    QString m_root;
    AccessQuestion m_question;
};
