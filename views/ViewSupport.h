#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class MemoryGame;
class QJSEngine;
class QQmlEngine;
class SettingsStore;

// What the views read that belongs to one QML engine (made by installViews):
// the "RemoveMatch" setting as the board last read it, the logo and the fonts.
class ViewSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool removeMatch READ removeMatch NOTIFY removeMatchChanged)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)
    Q_PROPERTY(QString fixedFontFamily READ fixedFontFamily CONSTANT)

public:
    ViewSupport(MemoryGame &game, const QString &resourceDirectory, QObject *parent = nullptr);

    // The instance installViews made for this engine.
    static ViewSupport *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    static ViewSupport *forEngine(QQmlEngine *engine);

    // True exactly when the stored "RemoveMatch" is 1, as read when the board
    // was last built or changed (a game starts, a round is dealt, a card turns).
    bool removeMatch() const { return m_removeMatch; }
    QUrl logoSource() const { return m_logoSource; }
    QString fixedFontFamily() const;

signals:
    void removeMatchChanged();

private:
    void readRemoveMatch();

    SettingsStore *m_settings = nullptr;
    QUrl m_logoSource;
    bool m_removeMatch = false;
};
