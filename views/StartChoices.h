#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class MemoryGame;
class QJSEngine;
class QQmlEngine;

// What the start panels offer as things to click: the six boards, each with
// the best solo time for the stored rounds, and the decks with sample faces.
// Choosing writes the setting through the application's choosers (the
// preferences' own operations); without one it writes the setting itself.
class StartChoices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // {layout, shape, best ("mm:ss" or empty), accessibleName}, layouts 1 to 6.
    Q_PROPERTY(QVariantList boards READ boards NOTIFY boardsChanged)
    Q_PROPERTY(int currentBoard READ currentBoard NOTIFY boardsChanged)
    // {title, name, samples (picture URLs)}: the built-in decks, then the photo
    // library and its albums once access is granted.
    Q_PROPERTY(QVariantList decks READ decks NOTIFY decksChanged)
    Q_PROPERTY(QString currentDeck READ currentDeck NOTIFY decksChanged)

public:
    StartChoices(MemoryGame &game, const QString &resourceDirectory, QObject *parent = nullptr);
    ~StartChoices() override;

    static StartChoices *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    static StartChoices *forEngine(QQmlEngine *engine);

    QVariantList boards() const;
    int currentBoard() const;
    QVariantList decks() const { return m_decks; }
    QString currentDeck() const;

    Q_INVOKABLE void chooseBoard(int layout);
    Q_INVOKABLE void chooseDeck(const QString &title);
    // Reads the highscores and the albums again (off the GUI thread).
    Q_INVOKABLE void refresh();

    void setBoardChooser(std::function<void(int)> chooser) { m_boardChooser = std::move(chooser); }
    void setDeckChooser(std::function<void(const QString &)> chooser) { m_deckChooser = std::move(chooser); }

    // Best solo seconds per layout (index 0 is layout 1) among results of these
    // rounds; of the named player when a name is given (letter case aside).
    struct Result
    {
        QString player;
        int layout;
        qint64 seconds;
    };
    static QList<std::optional<qint64>> bestTimes(const QList<Result> &results, const QString &player);

signals:
    void boardsChanged();
    void decksChanged();

private:
    void readBests();
    void readDecks();

    MemoryGame &m_game;
    QString m_resourceDirectory;
    QList<Result> m_results;
    QVariantList m_decks;
    quint64 m_bestsRequest = 0;
    quint64 m_decksRequest = 0;
    std::function<void(int)> m_boardChooser;
    std::function<void(const QString &)> m_deckChooser;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
