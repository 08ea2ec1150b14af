/*
 * Connects one engine to one game: it registers the image providers, creates the view helpers and
 * finally sets the game's pause between rounds.
 */
#include "InstallViews.h"

#include "AccessibleState.h"
#include "CardImageProvider.h"
#include "DeckPictureProvider.h"
#include "MemoryGame.h"
#include "StartChoices.h"
#include "ViewMetrics.h"
#include "ViewSupport.h"

#include <QDir>
#include <QQmlEngine>

void installViews(QQmlEngine &engine, MemoryGame &game, const QString &resourceDirectory)
{
    // An engine that already has its ViewSupport is left as it is, so a repeated call replaces no
    // provider.
    if (ViewSupport::forEngine(&engine))
        return;
    installAccessibleState();
    const QString logo = QDir(resourceDirectory).filePath(QStringLiteral("Vendralo.png"));
    // The engine takes ownership of each provider, so none is deleted here.
    engine.addImageProvider(QStringLiteral("cards"), new CardPictureProvider(game.cardModel()));
    engine.addImageProvider(QStringLiteral("cardback"), new CardBackProvider(logo));
    engine.addImageProvider(QStringLiteral("logo"), new LogoProvider(logo));
    engine.addImageProvider(QStringLiteral("deckpicture"), new DeckPictureProvider(game.services().photoLibrary));
    new ViewSupport(game, &engine);
    new StartChoices(game, resourceDirectory, &engine);
    // The board shows a summary between rounds, so the model waits for it.
    game.setRoundBreakMs(ViewMetrics::roundBreak());
}
