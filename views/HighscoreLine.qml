import QtQuick
import Vendralo

// One entry of a highscore list, kept to one line.
Text {
    width: parent ? parent.width : implicitWidth
    elide: Text.ElideRight
    maximumLineCount: 1
    font.family: ViewSupport.fixedFontFamily
    font.pixelSize: 12
    color: Theme.label
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
