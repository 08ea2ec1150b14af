pragma Singleton
import QtQuick
import Vendralo

// The one palette of every window, dialog, pop-up and icon-like control. Light
// or dark follows the desktop (ColorScheme); the system palette's own colours
// are taken when it is of the same kind, a built-in set otherwise, so that
// no window mixes a light control into a dark one.
QtObject {
    id: theme

    readonly property SystemPalette palette: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool dark: ColorScheme.dark
    // The system palette is of the kind shown; otherwise the built-in set.
    readonly property bool systemColours: ColorScheme.paletteDark === dark

    readonly property color background: systemColours ? palette.window : (dark ? "#2a2c30" : "#efeff1")
    readonly property color label: systemColours ? palette.windowText : (dark ? "#f2f2f4" : "#1d1d1f")
    // Mixed rather than translucent, so its contrast does not depend on what is
    // below: about 5.5:1 on the background in both kinds.
    readonly property color secondaryLabel: mix(label, background, 0.62)
    readonly property color focusRing: systemColours ? palette.highlight : (dark ? "#3d9bff" : "#0060d0")

    // Controls: fields, buttons, lists.
    readonly property color base: systemColours ? palette.base : (dark ? "#1e1f22" : "#ffffff")
    readonly property color text: systemColours ? palette.text : label
    readonly property color button: systemColours ? palette.button : (dark ? "#3a3c41" : "#e4e4e8")
    readonly property color buttonText: systemColours ? palette.buttonText : label
    readonly property color highlight: focusRing
    readonly property color highlightedText: systemColours ? palette.highlightedText : "#ffffff"
    readonly property color placeholderText: secondaryLabel
    // A disabled control stays readable: 3:1 and more on its button.
    readonly property color disabledText: mix(buttonText, button, 0.7)
    readonly property color mid: mix(label, background, 0.35)
    readonly property color toolTipBase: dark ? "#45474d" : "#fdfdfd"
    readonly property color toolTipText: label
    readonly property color link: dark ? "#6cb4ff" : "#0050b0"
    // Cards, tiles and panels that stand on the background.
    readonly property color raised: dark ? Qt.lighter(background, 1.35) : Qt.darker(background, 1.04)
    readonly property color raisedBorder: mix(label, background, 0.22)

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

    // Changes whenever a colour that apply() hands out changes.
    readonly property string signature: "" + background + label + base + text + button + buttonText
                                        + highlight + highlightedText + disabledText + mid + raised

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
    // share of a, the rest of b.
    function mix(a, b, share) {
        return Qt.rgba(a.r * share + b.r * (1 - share), a.g * share + b.g * (1 - share),
                       a.b * share + b.b * (1 - share), 1)
    }
    // The palette of a window or pop-up: every role its controls draw with.
    function apply(target) {
        const groups = [target.palette.active, target.palette.inactive]
        for (const g of groups) {
            g.window = background
            g.windowText = label
            g.base = base
            g.alternateBase = raised
            g.text = text
            g.button = button
            g.buttonText = buttonText
            g.brightText = label
            g.highlight = highlight
            g.highlightedText = highlightedText
            g.placeholderText = placeholderText
            g.toolTipBase = toolTipBase
            g.toolTipText = toolTipText
            g.link = link
            g.light = dark ? Qt.lighter(button, 1.4) : "#ffffff"
            g.midlight = dark ? Qt.lighter(button, 1.2) : Qt.lighter(button, 1.05)
            g.mid = mid
            g.dark = dark ? Qt.darker(background, 1.6) : Qt.darker(button, 1.5)
            g.shadow = dark ? "#000000" : "#767676"
        }
        const d = target.palette.disabled
        d.window = background
        d.windowText = disabledText
        d.base = background
        d.text = disabledText
        d.button = button
        d.buttonText = disabledText
        d.placeholderText = disabledText
        d.highlight = mid
        d.highlightedText = label
        d.light = dark ? Qt.lighter(button, 1.4) : "#ffffff"
        d.midlight = dark ? Qt.lighter(button, 1.2) : Qt.lighter(button, 1.05)
        d.mid = mid
        d.dark = dark ? Qt.darker(background, 1.6) : Qt.darker(button, 1.5)
        d.shadow = dark ? "#000000" : "#767676"
    }
}
