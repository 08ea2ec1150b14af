#pragma once

#include <QString>

class MemoryGame;
class QQmlEngine;

// Makes the views of module "Vendralo" usable in engine for game: the "cards"
// (fronts, asynchronous) and "cardback" image providers and the ViewSupport
// singleton (logo from resourceDirectory/Vendralo.png). Call once per engine, before loading QML;
// game must outlive the engine's QML objects.
void installViews(QQmlEngine &engine, MemoryGame &game, const QString &resourceDirectory);
