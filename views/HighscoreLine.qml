import QtQuick
import Vendralo

// One entry of a highscore list, kept to one line.
FigureLine {
    property real textScale: 1
    font.family: ViewSupport.fixedFontFamily
    font.pixelSize: Math.round(12 * textScale)
}
