import QtQuick
import Vendralo

// The shape of a versus player beside their name, in their turn and on the
// pairs they found: a circle for the first, a diamond for the second, each in
// the player's colour, so that shape alone tells them apart.
Item {
    id: marker

    property int player: 0
    property real side: 12

    width: side
    height: side

    Rectangle {
        anchors.centerIn: parent
        // A diamond's corners reach as far as the circle.
        width: marker.player === 1 ? marker.side * 0.74 : marker.side
        height: width
        radius: marker.player === 1 ? 1 : width / 2
        rotation: marker.player === 1 ? 45 : 0
        color: Theme.playerColour(marker.player)
        border.width: Math.max(1, marker.side / 10)
        border.color: Theme.background
        antialiasing: true
    }
}
