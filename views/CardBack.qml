import QtQuick
import Vendralo

// The back of a card: the blue-green gradient from the top left to the bottom
// right, a light outline, the logo in the middle and a soft shadow.
Item {
    id: back

    property real cornerRadius: 14
    readonly property real logoSide: 0.35 * Math.min(width, height)

    // The shadow (black at 33 %, blur 3, no offset) as rings fading outwards.
    Repeater {
        model: [0.16, 0.10, 0.05]
        Rectangle {
            required property int index
            required property real modelData
            anchors.fill: parent
            anchors.margins: -(index + 1)
            radius: back.cornerRadius + index + 1
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, modelData)
        }
    }

    // A Rectangle's gradient is vertical or horizontal only. Half of a
    // horizontal one over a vertical one between the same two colours gives
    // the colour of the diagonal one at every point, (x + y) / 2 along the way.
    Rectangle {
        anchors.fill: parent
        radius: back.cornerRadius
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: Theme.backGradientStart }
            GradientStop { position: 1; color: Theme.backGradientEnd }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: back.cornerRadius
        opacity: 0.5
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.backGradientStart }
            GradientStop { position: 1; color: Theme.backGradientEnd }
        }
    }

    // Line width 2, centred on the outline.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        radius: back.cornerRadius + 1
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.25)
    }

    Image {
        anchors.centerIn: parent
        width: back.logoSide
        height: back.logoSide
        source: ViewSupport.logoSource
        sourceSize: Qt.size(Math.ceil(back.logoSide), Math.ceil(back.logoSide))
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
