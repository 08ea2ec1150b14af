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
    readonly property color recededVeil: withAlpha(background, 0.5)
    // Behind the highscore line of the result just stored, fading to the
    // right; the text keeps the label colour.
    readonly property color recordTint: withAlpha(yellow, dark ? 0.3 : 0.45)
    readonly property color recordTintEnd: withAlpha(yellow, dark ? 0.06 : 0.1)
    readonly property color recordMark: yellow

    function withAlpha(c, a) {
        return Qt.rgba(c.r, c.g, c.b, a)
    }
}
