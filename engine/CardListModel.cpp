/*
 * Keeps the board's cards in one list and serves them to views role by role. Changes to existing
 * rows are written to the list before dataChanged goes out, because views answer that signal by
 * reading back through data(). Pictures take a separate path: data() hands out a URL holding the
 * card's id, and imageForCard() looks that id up in the same list.
 */
#include "CardListModel.h"

int CardListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a card and has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_cards.size());
}

QVariant CardListModel::data(const QModelIndex &index, int role) const
{
    // Stale or out-of-range rows stop here, so at() below stays within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MemoryCard &card = m_cards.at(index.row());
    switch (role) {
    case IdRole:
        return card.id.toString(QUuid::WithoutBraces);
    case PairIdRole:
        return card.pairID.toString(QUuid::WithoutBraces);
    case FaceUpRole:
        return card.isFaceUp;
    case MatchedRole:
        return card.isMatched;
    case ImageSourceRole:
        return QStringLiteral("image://cards/") + card.id.toString(QUuid::WithoutBraces);
    case PictureNameRole:
        return card.pictureName;
    case FoundByRole:
        return card.foundBy;
    default:
        return {};
    }
}

QHash<int, QByteArray> CardListModel::roleNames() const
{
    return {
        {IdRole, "cardId"},
        {PairIdRole, "pairId"},
        {FaceUpRole, "isFaceUp"},
        {MatchedRole, "isMatched"},
        {ImageSourceRole, "imageSource"},
        {PictureNameRole, "pictureName"},
        {FoundByRole, "foundBy"},
    };
}

void CardListModel::setCards(const QList<MemoryCard> &cards)
{
    // Two empty boards go to the reset below, since there is no first or last row to announce.
    if (!cards.isEmpty() && cards.size() == m_cards.size()) {
        // Rebuilding every delegate of a large board costs frames; writing the
        // new cards into the existing rows does not.
        m_replacingBoard = true;
        // Views must see the flag raised before dataChanged reaches them and lowered only
        // afterwards.
        emit replacingBoardChanged();
        m_cards = cards;
        emit dataChanged(index(0), index(int(m_cards.size()) - 1));
        m_replacingBoard = false;
        emit replacingBoardChanged();
        return;
    }
    // Taken before the assignment, after which both sizes would be equal.
    const bool countChanges = cards.size() != m_cards.size();
    beginResetModel();
    m_cards = cards;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void CardListModel::setFaceUp(int row, bool faceUp)
{
    if (row < 0 || row >= m_cards.size())
        return;
    m_cards[row].isFaceUp = faceUp;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {FaceUpRole});
}

void CardListModel::setMatched(int row, bool matched, int foundBy)
{
    if (row < 0 || row >= m_cards.size())
        return;
    m_cards[row].isMatched = matched;
    // Unmatching discards the finder: setMatched(3, false, 1) stores -1.
    m_cards[row].foundBy = matched ? foundBy : -1;
    const QModelIndex i = index(row);
    emit dataChanged(i, i, {MatchedRole, FoundByRole});
}

QImage CardListModel::imageForCard(const QString &cardId) const
{
    const QUuid id = QUuid::fromString(cardId);
    for (const MemoryCard &card : m_cards) {
        if (card.id == id)
            return card.image;
    }
    return {};
}
