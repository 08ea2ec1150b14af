pragma Singleton
import QtQuick

// Colours close to the named system colours, picked to read on light and on
// dark palettes.
QtObject {
    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: palette.window.hslLightness < 0.5

    readonly property color background: palette.window
    readonly property color label: palette.windowText
    readonly property color secondaryLabel: withAlpha(label, 0.55)
    readonly property color focusRing: palette.highlight

    readonly property color grey: "#8e8e93"
    readonly property color yellow: dark ? "#ffd60a" : "#ffcc00"
    readonly property color blue: dark ? "#0a84ff" : "#007aff"
    readonly property color red: dark ? "#ff453a" : "#ff3b30"
    // Laid over the picture of a found pair so that the cards still to play stand out.
    readonly property color recededVeil: withAlpha(background, 0.62)
    // Behind the highscore line of the result just stored, fading to the
    // right; the text keeps the label colour.
    readonly property color recordTint: withAlpha(yellow, dark ? 0.3 : 0.45)
    readonly property color recordTintEnd: withAlpha(yellow, dark ? 0.06 : 0.1)
    readonly property color recordMark: yellow

    // The moments of a game. The outline of an open card still in play keeps
    // at least 3:1 against the background; a found pair's outline stays
    // yellow, a little toned down on dark so that done cards recede.
    readonly property color inPlayOutline: dark ? "#4da3ff" : "#0062cc"
    readonly property color inPlayShadow: withAlpha("#000000", dark ? 0.55 : 0.28)
    readonly property color matchedOutline: dark ? "#c9a92e" : "#eccb45"
    readonly property color missOutline: red
    readonly property color celebration: yellow
    // The two versus players, each also told apart by a shape (circle, diamond).
    readonly property color playerOne: dark ? "#4da3ff" : "#0062cc"
    readonly property color playerTwo: dark ? "#ff9f0a" : "#c45500"
    // The summary and end cards over the board.
    readonly property color cardPanel: dark ? "#2c2c2e" : "#ffffff"
    readonly property color cardPanelBorder: withAlpha(grey, 0.5)
    readonly property color boardDim: withAlpha(background, 0.55)

    function playerColour(index) {
        return index === 1 ? playerTwo : playerOne
    }

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }
}
