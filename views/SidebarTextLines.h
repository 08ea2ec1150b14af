#pragma once

#include "SidebarText.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The sidebar's text lines and the cards' spoken names (SidebarText) for QML.
class SidebarTextLines : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SidebarText)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString timeStatus(const QString &formattedTime) const;
    Q_INVOKABLE QString failedAttemptsStatus(int failedAttempts) const;
    Q_INVOKABLE QString versusNames(const QStringList &playerNames) const;
    Q_INVOKABLE SidebarLine versusScore(const QString &name, int score) const;
    Q_INVOKABLE QString nameLine(const QString &name) const;
    // One line of a highscore list; rank counts from 1.
    Q_INVOKABLE SidebarLine bestTimeLine(int rank, const HighscoreEntry &entry) const;
    Q_INVOKABLE SidebarLine fewestFailuresLine(int rank, const HighscoreEntry &entry) const;
    Q_INVOKABLE SidebarLine versusLine(int rank, const HighscoreEntry &entry) const;
    // The spoken name of a card; a face-up or found card says what its picture shows.
    Q_INVOKABLE QString cardAccessibleName(int position, int count, bool faceUp, bool matched, bool removeMatch,
                                           const QString &pictureName) const;
};
