#pragma once

#include "MemoryCard.h"

#include <QAbstractListModel>
#include <QList>

// The board as a list model keyed by card id, so that a card keeps its
// delegate (and its running animation) when only its flags change.
class CardListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // True while a new board of as many cards as the old one is written over
    // the old rows: views show such a change at once, without animating from
    // the old cards' states.
    Q_PROPERTY(bool replacingBoard READ isReplacingBoard NOTIFY replacingBoardChanged)
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        PairIdRole,
        FaceUpRole,
        MatchedRole,
        ImageSourceRole,
        PictureNameRole,
        FoundByRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<MemoryCard> &cards() const { return m_cards; }
    // Replaces the whole board. A board of the same size changes every row in
    // place (one dataChanged over all rows and roles), so the views keep their
    // delegates; any other size resets the model.
    void setCards(const QList<MemoryCard> &cards);
    bool isReplacingBoard() const { return m_replacingBoard; }
    // Changes the flags of one card and announces just that row.
    void setFaceUp(int row, bool faceUp);
    void setMatched(int row, bool matched, int foundBy = -1);
    // The picture of the card with this id (null when there is none); used by the image provider.
    QImage imageForCard(const QString &cardId) const;

signals:
    void countChanged();
    void replacingBoardChanged();

private:
    QList<MemoryCard> m_cards;
    bool m_replacingBoard = false;
};
