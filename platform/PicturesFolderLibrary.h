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
    // Asks the user whether Vendralo may read the Pictures folder: true allows,
    // false refuses, no value means the question went away unanswered (the
    // program is quitting), which is not stored. requestAuthorization() calls it on the main thread in the
    // middle of dealing a round and needs the answer before it returns, so the
    // application shows a modal dialog (which keeps taps off the board) and
    // spins a local QEventLoop until the user answers. Tests answer directly.
    using AccessQuestion = std::function<std::optional<bool>()>;

    static inline const QString accessKey = QStringLiteral("PicturesAccess");

    // An empty root takes the user's Pictures folder.
    explicit PicturesFolderLibrary(SettingsStore *settings, const QString &root = QString());

    // Without a question, a request while not determined is refused and nothing is stored.
    void setAccessQuestion(AccessQuestion question) { m_question = std::move(question); }
    QString rootPath() const { return m_root; }

    PhotoAuthorization authorizationStatus() override;
    PhotoAuthorization requestAuthorization() override;
    QList<PhotoAlbum> userAlbums() override;
    QStringList imageAssets() override;
    QStringList assetsInAlbum(const PhotoAlbum &album) override;
    QImage requestImage(const QString &asset, const QSize &target) override;

private:
    SettingsStore *m_settings;
    QString m_root;
    AccessQuestion m_question;
};
