pragma ComponentBehavior: Bound
import QtQuick
import Vendralo

// A ring of small sparks flying out from the centre and fading, all driven by
// one progress value (0 to 1) so that the whole burst costs one animation.
// Plain rectangles: the software renderer draws them too.
Item {
    id: sparkles

    property real progress: 0
    property int count: 10
    // How far the sparks fly, from the centre.
    property real reach: Math.min(width, height) * 0.75
    property real sparkSide: 8
    property color colour: Theme.celebration

    visible: progress > 0 && progress < 1

    Repeater {
        model: sparkles.visible ? sparkles.count : 0
        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / sparkles.count + 0.3
            // Fast out, then slow: ease-out on the distance.
            readonly property real distance: sparkles.reach * (1 - Math.pow(1 - sparkles.progress, 3))
            x: sparkles.width / 2 + Math.cos(angle) * distance - width / 2
            y: sparkles.height / 2 + Math.sin(angle) * distance - height / 2
            width: sparkles.sparkSide * (index % 2 ? 0.7 : 1)
            height: width
            rotation: 45 + 180 * sparkles.progress
            radius: 1
            antialiasing: true
            color: index % 3 === 0 ? "#ffffff" : sparkles.colour
            opacity: 1 - sparkles.progress * sparkles.progress
        }
    }
}
