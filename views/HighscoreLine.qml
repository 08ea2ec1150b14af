import QtQuick
import Vendralo

// One entry of a highscore list, kept to one line.
FigureLine {
    font.family: ViewSupport.fixedFontFamily
    font.pixelSize: 12
}
