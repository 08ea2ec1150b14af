#include "InstallViews.h"

#include "CardImageProvider.h"
#include "MemoryGame.h"
#include "ViewSupport.h"

#include <QQmlEngine>

void installViews(QQmlEngine &engine, MemoryGame &game, const QString &resourceDirectory)
{
    if (ViewSupport::forEngine(&engine))
        return;
    engine.addImageProvider(QStringLiteral("cards"), new CardImageProvider(game.cardModel()));
    new ViewSupport(game, resourceDirectory, &engine);
}
