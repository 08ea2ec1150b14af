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
    // Effects as plain fades: VENDRALO_REDUCE_MOTION=1 in the environment, or
    // the setting "ReduceMotion" 1 (read again when a game starts).
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)

public:
    ViewSupport(MemoryGame &game, QObject *parent = nullptr);

    // The instance installViews made for this engine.
    static ViewSupport *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    static ViewSupport *forEngine(QQmlEngine *engine);

    // True exactly when the stored "RemoveMatch" is 1, as read when the board
    // was last built or changed (a game starts, a round is dealt, a card turns).
    bool removeMatch() const { return m_removeMatch; }
    bool reduceMotion() const { return m_reduceMotion; }
    static constexpr const char *reduceMotionKey = "ReduceMotion";
    QUrl logoSource() const { return m_logoSource; }
    QString fixedFontFamily() const;

signals:
    void removeMatchChanged();
    void reduceMotionChanged();

private:
    void readRemoveMatch();
    void readReduceMotion();

    SettingsStore *m_settings = nullptr;
    QUrl m_logoSource;
    bool m_removeMatch = false;
    bool m_reduceMotion = false;
};
