#pragma once

// What the benchmarks share: waiting in the event loop, and the figures they print.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <functional>

#include "InstallViews.h"
#include "MemoryGame.h"

namespace bench {

// Runs the event loop for ms milliseconds.
inline void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds, for at most timeoutMs.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs, int stepMs = 1)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        spin(stepMs);
    }
    return true;
}

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

inline double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype i = std::min<qsizetype>(values.size() - 1, qsizetype(p * (values.size() - 1) + 0.5));
    return values.at(i);
}

// Items of the visual tree by name: the grid's delegates have no QObject parent.
inline void collectItems(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (item->objectName() == name)
        out.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        collectItems(child, name, out);
}

// The ids of the model's cards: a new board has other ids.
inline QList<QUuid> boardIds(const MemoryGame &game)
{
    QList<QUuid> ids;
    for (const MemoryCard &card : game.cards())
        ids.append(card.id);
    return ids;
}

// The game's content view at the largest board's window size; false if it did not load.
inline bool loadContentView(QQuickView &view, MemoryGame &game, const QString &resources)
{
    installViews(*view.engine(), game, resources);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(&game)}});
    view.setSource(QUrl(QStringLiteral("qrc:/Vendralo/ContentView.qml")));
    if (view.status() != QQuickView::Ready)
        return false;
    view.resize(1580, 900);
    return true;
}

// Offscreen and drawn by Qt Quick's software renderer, as on a machine without
// a graphics device, so that a first frame needs no display. The offscreen
// platform's notes at every launch (it cannot raise a window or pass size
// hints on) are left out of the output.
inline void offscreenSoftwareWindows()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static const QtMessageHandler previousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1StringView("does not support raise()"))
                && !message.contains(QLatin1StringView("does not support propagateSizeHints()")))
                previousHandler(type, context, message);
        });
}

} // namespace bench
