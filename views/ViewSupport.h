#pragma once

#include "SidebarText.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class MemoryGame;
class QJSEngine;
class QQmlEngine;
class SettingsStore;

// The C++ side of the views, one per QML engine (made by installViews): the
// layout and drawing formulas, the sidebar's text lines, the logo and the
// "RemoveMatch" setting as the board last read it.
class ViewSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool removeMatch READ removeMatch NOTIFY removeMatchChanged)
    Q_PROPERTY(QUrl logoSource READ logoSource CONSTANT)
    Q_PROPERTY(QString fixedFontFamily READ fixedFontFamily CONSTANT)
    Q_PROPERTY(int flipDuration READ flipDuration CONSTANT)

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
    // The card turn, in milliseconds.
    int flipDuration() const { return 450; }

    Q_INVOKABLE double calculateCardSize(double width, double height, int columns, int rows) const;
    Q_INVOKABLE double boardGridTop(double stackHeight, double gridHeight) const;
    Q_INVOKABLE int neighbourCard(int index, int count, int columns, int key) const;
    // angle, back, front, opacity, outlineWidth, matchedOutline.
    Q_INVOKABLE QVariantMap cardFaceValues(bool faceUp, bool matched, bool removeMatch) const;
    Q_INVOKABLE QMatrix4x4 cardRotation(double angle, double width, double height) const;
    // The URL of the card back for a card of side points with margin points around it for the shadow.
    Q_INVOKABLE QString cardBackSource(double side, double margin) const;
    // The picture URL for a card's imageSource, with the corner radius for a picture of this width.
    Q_INVOKABLE QString pictureSource(const QString &imageSource, double pictureWidth, double cornerRadius) const;

    Q_INVOKABLE QString timeStatus(const QString &formattedTime) const;
    Q_INVOKABLE QString failedAttemptsStatus(int failedAttempts) const;
    Q_INVOKABLE QString versusNames(const QStringList &playerNames) const;
    Q_INVOKABLE SidebarLine versusScore(const QString &name, int score) const;
    Q_INVOKABLE QString nameLine(const QString &name) const;
    // One line of a highscore list; rank counts from 1.
    Q_INVOKABLE SidebarLine bestTimeLine(int rank, const HighscoreEntry &entry) const;
    Q_INVOKABLE SidebarLine fewestFailuresLine(int rank, const HighscoreEntry &entry) const;
    Q_INVOKABLE SidebarLine versusLine(int rank, const HighscoreEntry &entry) const;
    Q_INVOKABLE QString cardAccessibleName(int position, int count, bool faceUp, bool matched, bool removeMatch) const;

signals:
    void removeMatchChanged();

private:
    void readRemoveMatch();

    SettingsStore *m_settings = nullptr;
    QUrl m_logoSource;
    bool m_removeMatch = false;
};
