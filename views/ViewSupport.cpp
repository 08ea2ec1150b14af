#include "ViewSupport.h"

#include "BoardGeometry.h"
#include "CardFace.h"
#include "MemoryGame.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SidebarText.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlEngine>

namespace {
const char *const instanceProperty = "_vendralo_viewSupport";
} // namespace

ViewSupport::ViewSupport(MemoryGame &game, const QString &resourceDirectory, QObject *parent)
    : QObject(parent), m_settings(game.services().settings)
{
    m_logoSource = QUrl::fromLocalFile(QDir(resourceDirectory).filePath(QStringLiteral("Vendralo.png")));
    readRemoveMatch();
    connect(&game, &MemoryGame::isGameActiveChanged, this, &ViewSupport::readRemoveMatch);
    connect(&game, &MemoryGame::cardsChanged, this, &ViewSupport::readRemoveMatch);
    connect(&game, &MemoryGame::currentRoundChanged, this, &ViewSupport::readRemoveMatch);
    if (parent)
        parent->setProperty(instanceProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

ViewSupport *ViewSupport::forEngine(QQmlEngine *engine)
{
    return engine ? qobject_cast<ViewSupport *>(engine->property(instanceProperty).value<QObject *>()) : nullptr;
}

ViewSupport *ViewSupport::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    ViewSupport *instance = forEngine(qmlEngine);
    if (!instance) {
        qWarning("ViewSupport: installViews() was not called for this QML engine");
        return nullptr;
    }
    // The engine owns the instance through its parent, not through QML.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void ViewSupport::readRemoveMatch()
{
    const bool now = m_settings && m_settings->integer(SettingsKeys::removeMatch) == 1;
    if (now == m_removeMatch)
        return;
    m_removeMatch = now;
    emit removeMatchChanged();
}

QString ViewSupport::fixedFontFamily() const
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

double ViewSupport::calculateCardSize(double width, double height, int columns, int rows) const
{
    return ::calculateCardSize(QSizeF(width, height), columns, rows);
}

double ViewSupport::boardGridTop(double stackHeight, double gridHeight) const
{
    return ::boardGridTop(stackHeight, gridHeight);
}

int ViewSupport::neighbourCard(int index, int count, int columns, int key) const
{
    return ::neighbourCard(index, count, columns, key);
}

QVariantMap ViewSupport::cardFaceValues(bool faceUp, bool matched, bool removeMatch) const
{
    const CardFaceValues v = ::cardFaceValues(faceUp, matched, removeMatch);
    return {{QStringLiteral("angle"), v.angle},
            {QStringLiteral("back"), v.back},
            {QStringLiteral("front"), v.front},
            {QStringLiteral("opacity"), v.opacity},
            {QStringLiteral("outlineWidth"), v.outlineWidth},
            {QStringLiteral("matchedOutline"), v.matchedOutline}};
}

QMatrix4x4 ViewSupport::cardRotation(double angle, double width, double height) const
{
    return cardRotationMatrix(angle, QSizeF(width, height));
}

QString ViewSupport::cardBackSource(double side, double margin) const
{
    if (side <= 0)
        return {};
    return QStringLiteral("image://cards/back?side=%1&margin=%2").arg(side, 0, 'g', 8).arg(margin, 0, 'g', 8);
}

QString ViewSupport::pictureSource(const QString &imageSource, double pictureWidth, double cornerRadius) const
{
    if (imageSource.isEmpty() || pictureWidth <= 0)
        return {};
    return imageSource + QStringLiteral("?corner=") + QString::number(cornerRadius / pictureWidth, 'g', 6);
}

QString ViewSupport::timeStatus(const QString &formattedTime) const
{
    return SidebarText::timeStatus(formattedTime);
}

QString ViewSupport::failedAttemptsStatus(int failedAttempts) const
{
    return SidebarText::failedAttemptsStatus(failedAttempts);
}

QString ViewSupport::versusNames(const QStringList &playerNames) const
{
    return SidebarText::versusNames(playerNames);
}

SidebarLine ViewSupport::versusScore(const QString &name, int score) const
{
    return SidebarText::versusScore(name, score);
}

QString ViewSupport::nameLine(const QString &name) const
{
    return SidebarText::nameLine(name);
}

SidebarLine ViewSupport::bestTimeLine(int rank, const HighscoreEntry &entry) const
{
    return SidebarText::bestTimeLine(rank, entry);
}

SidebarLine ViewSupport::fewestFailuresLine(int rank, const HighscoreEntry &entry) const
{
    return SidebarText::fewestFailuresLine(rank, entry);
}

SidebarLine ViewSupport::versusLine(int rank, const HighscoreEntry &entry) const
{
    return SidebarText::versusLine(rank, entry);
}

QString ViewSupport::cardAccessibleName(int position, int count, bool faceUp, bool matched, bool removeMatch) const
{
    return SidebarText::cardAccessibleName(position, count, faceUp, matched, removeMatch);
}
