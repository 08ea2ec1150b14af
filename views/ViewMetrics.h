#pragma once

#include <QVariantList>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The fixed lengths of the main window, in points, and the card's timing: the
// one place the layout formulas, the card drawing, the window sizes and the
// QML views read them from.
class ViewMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)
    Q_PROPERTY(qreal headerHeight READ headerHeight CONSTANT)
    Q_PROPERTY(qreal sidebarColumnWidth READ sidebarColumnWidth CONSTANT)
    Q_PROPERTY(qreal sidebarInset READ sidebarInset CONSTANT)
    Q_PROPERTY(qreal sidebarWidth READ sidebarWidth CONSTANT)
    Q_PROPERTY(qreal sidebarVerticalInset READ sidebarVerticalInset CONSTANT)
    Q_PROPERTY(qreal sidebarGap READ sidebarGap CONSTANT)
    Q_PROPERTY(qreal logoSide READ logoSide CONSTANT)
    Q_PROPERTY(qreal headerTextPadding READ headerTextPadding CONSTANT)
    Q_PROPERTY(qreal headerFontSize READ headerFontSize CONSTANT)
    Q_PROPERTY(qreal headerMinimumFontSize READ headerMinimumFontSize CONSTANT)
    Q_PROPERTY(qreal sidebarMaximumScale READ sidebarMaximumScale CONSTANT)
    Q_PROPERTY(qreal logoRise READ logoRise CONSTANT)
    Q_PROPERTY(qreal boardInsetX READ boardInsetX CONSTANT)
    Q_PROPERTY(qreal boardInsetY READ boardInsetY CONSTANT)
    Q_PROPERTY(qreal cardCornerRadius READ cardCornerRadius CONSTANT)
    Q_PROPERTY(qreal cardImageInset READ cardImageInset CONSTANT)
    Q_PROPERTY(qreal cardBackMargin READ cardBackMargin CONSTANT)
    Q_PROPERTY(qreal focusRingMargin READ focusRingMargin CONSTANT)
    Q_PROPERTY(qreal focusRingWidth READ focusRingWidth CONSTANT)
    Q_PROPERTY(int flipDuration READ flipDuration CONSTANT)
    Q_PROPERTY(QVariantList flipCurve READ flipCurve CONSTANT)
    Q_PROPERTY(int pairPulseDuration READ pairPulseDuration CONSTANT)
    Q_PROPERTY(qreal pairPulseScale READ pairPulseScale CONSTANT)
    Q_PROPERTY(int hoverDuration READ hoverDuration CONSTANT)
    Q_PROPERTY(qreal hoverScale READ hoverScale CONSTANT)
    Q_PROPERTY(int missMarkDuration READ missMarkDuration CONSTANT)
    Q_PROPERTY(int celebrationDuration READ celebrationDuration CONSTANT)
    Q_PROPERTY(qreal inPlayScale READ inPlayScale CONSTANT)
    Q_PROPERTY(qreal inPlayOutlineWidth READ inPlayOutlineWidth CONSTANT)
    Q_PROPERTY(int dealDuration READ dealDuration CONSTANT)
    Q_PROPERTY(int dealStagger READ dealStagger CONSTANT)
    Q_PROPERTY(int roundBreak READ roundBreak CONSTANT)
    Q_PROPERTY(int endCardDelay READ endCardDelay CONSTANT)
    Q_PROPERTY(QSizeF minimumContentSize READ minimumContentSize CONSTANT)
    Q_PROPERTY(QSizeF defaultContentSize READ defaultContentSize CONSTANT)

public:
    using QObject::QObject;

    // Between cards, and the gaps around the card grid.
    static constexpr qreal spacing() { return 20; }
    // The band above the board, and the reserve below it in the card size.
    static constexpr qreal headerHeight() { return 60; }
    static constexpr qreal footerHeight() { return 60; }
    // The sidebar's column, its inset from the window's left edge (also the
    // header line's inset from either end), and the divider at their sum,
    // where the main area starts.
    static constexpr qreal sidebarColumnWidth() { return 220; }
    static constexpr qreal sidebarInset() { return 16; }
    static constexpr qreal sidebarWidth() { return sidebarColumnWidth() + sidebarInset(); }
    // Above and below the sidebar's column, and between its three groups.
    static constexpr qreal sidebarVerticalInset() { return 12; }
    static constexpr qreal sidebarGap() { return 12; }
    // The square sidebar logo, reaching this far up into the header band.
    static constexpr qreal logoSide() { return 180; }
    static constexpr qreal logoRise() { return 50; }

    // The header line keeps this far from the divider and the window's edge.
    // It shrinks from its size down to the smallest on one line, then wraps.
    static constexpr qreal headerTextPadding() { return 16; }
    static constexpr qreal headerFontSize() { return 30; }
    static constexpr qreal headerMinimumFontSize() { return 18; }
    // The sidebar's type and buttons grow with the window's height from the
    // default window's on, up to this factor: beyond it the 220-point column
    // would leave too little room for the names.
    static constexpr qreal sidebarMaximumScale() { return 1.4; }

    // Insets of the board inside the main area, and the smallest gaps above and
    // below its grid.
    static constexpr qreal boardInsetX() { return 24; }
    static constexpr qreal boardInsetY() { return 12; }
    static constexpr qreal topGapMinimum() { return 10; }
    static constexpr qreal bottomGapMinimum() { return 20; }
    static constexpr qreal minimumCardSize() { return 70; }

    // The card: rounded outline of both faces, the picture's inset in the
    // front, the outline's width (wider around a found pair), the room around
    // the back's picture for its shadow, and the keyboard's focus ring.
    static constexpr qreal cardCornerRadius() { return 14; }
    static constexpr qreal cardImageInset() { return 8; }
    static constexpr qreal cardOutlineWidth() { return 2; }
    static constexpr qreal matchedOutlineWidth() { return 5; }
    static constexpr qreal cardBackMargin() { return 6; }
    static constexpr qreal focusRingMargin() { return 6; }
    static constexpr qreal focusRingWidth() { return 3; }
    // The card turn, in milliseconds, and its ease-in-out curve (Easing.Bezier).
    static constexpr int flipDuration() { return 450; }
    static QVariantList flipCurve() { return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0}; }
    // A found pair swells to this scale and back once both cards are open.
    static constexpr int pairPulseDuration() { return 300; }
    static constexpr qreal pairPulseScale() { return 1.12; }
    // A card still to play lifts a little under the pointer.
    static constexpr int hoverDuration() { return 120; }
    static constexpr qreal hoverScale() { return 1.04; }

    // A miss shakes both cards and flashes their outline red, within the
    // one-second wait before they turn back.
    static constexpr int missMarkDuration() { return 300; }
    // A found pair's glow and sparkles, from the moment both cards are open.
    static constexpr int celebrationDuration() { return 600; }
    // The open cards still in play lift above the board, with a stronger outline.
    static constexpr qreal inPlayScale() { return 1.04; }
    static constexpr qreal inPlayOutlineWidth() { return 4; }
    // A new board's cards come in one after the other, within dealDuration + dealStagger.
    static constexpr int dealDuration() { return 200; }
    static constexpr int dealStagger() { return 200; }
    // From a round's last pair to the next deal: the pair turns and is seen
    // (flipDuration), then the round's summary shows; a click or key cuts it short.
    static constexpr int roundBreak() { return 2000; }
    // The end card comes once the last pair has turned and been seen.
    static constexpr int endCardDelay() { return 700; }

    // The smallest window content the layout is made for, and the size of a
    // window before a layout sizes it (also layout 1's).
    static constexpr QSizeF minimumContentSize() { return {1100, 650}; }
    static constexpr QSizeF defaultContentSize() { return {1100, 700}; }
    // The main window's content size for a stored "AmountCards": each of the
    // layouts 2 to 6 has its own, any other value the default window's.
    static constexpr QSize windowContentSize(qint64 amountCards)
    {
        constexpr int widths[] = {1150, 1220, 1320, 1420, 1580};
        constexpr int heights[] = {760, 760, 760, 760, 900};
        if (amountCards < 2 || amountCards > 6)
            return defaultContentSize().toSize();
        return {widths[amountCards - 2], heights[amountCards - 2]};
    }
};
