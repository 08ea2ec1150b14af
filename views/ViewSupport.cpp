/*
 * Caches two settings as flags for QML and hands each QML engine its own instance. The constructor
 * stores the object as a dynamic property on its parent, and create() looks it up there, so
 * construction with the engine as parent must come first. Game signals trigger fresh reads, and a
 * change signal goes out only when a flag differs.
 */
#include "ViewSupport.h"

#include "MemoryGame.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlEngine>

namespace {
const char *const instanceProperty = "_vendralo_viewSupport";
} // namespace

ViewSupport::ViewSupport(MemoryGame &game, QObject *parent)
    : QObject(parent), m_settings(game.services().settings)
{
    // Read ahead by the "logo" provider (installViews).
    m_logoSource = QUrl(QStringLiteral("image://logo/Vendralo"));
    readRemoveMatch();
    readReduceMotion();
    connect(&game, &MemoryGame::isGameActiveChanged, this, &ViewSupport::readReduceMotion);
    connect(&game, &MemoryGame::isGameActiveChanged, this, &ViewSupport::readRemoveMatch);
    connect(&game, &MemoryGame::cardsChanged, this, &ViewSupport::readRemoveMatch);
    connect(&game, &MemoryGame::currentRoundChanged, this, &ViewSupport::readRemoveMatch);
    // Without a parent nothing is stored, and forEngine() cannot find this object.
    if (parent)
        parent->setProperty(instanceProperty, QVariant::fromValue(static_cast<QObject *>(this)));
}

ViewSupport *ViewSupport::forEngine(QQmlEngine *engine)
{
    // An engine without the property yields a null QObject pointer, which the cast passes on as
    // nullptr.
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
    // No store counts as off, as does any value but 1, such as 2.
    const bool now = m_settings && m_settings->integer(SettingsKeys::removeMatch) == 1;
    if (now == m_removeMatch)
        return;
    // Set before the signal, so bindings that read again get the new value.
    m_removeMatch = now;
    emit removeMatchChanged();
}

void ViewSupport::readReduceMotion()
{
    // The environment wins: with the variable at 1, a stored 0 cannot turn this off.
    const bool now = qEnvironmentVariableIntValue("VENDRALO_REDUCE_MOTION") == 1
                     || (m_settings && m_settings->integer(QString::fromLatin1(reduceMotionKey)) == 1);
    if (now == m_reduceMotion)
        return;
    m_reduceMotion = now;
    emit reduceMotionChanged();
}

QString ViewSupport::fixedFontFamily() const
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}
