import QtQuick
import Vendralo

// The card's timing: 0.45 s, ease-in-out.
NumberAnimation {
    duration: ViewMetrics.flipDuration
    easing.type: Easing.Bezier
    easing.bezierCurve: ViewMetrics.flipCurve
}
