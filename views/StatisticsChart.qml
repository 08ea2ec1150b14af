pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A line of values in the order played, with an optional step line (the best
// so far) and the newest game marked, on a scale from zero. Drawn on a Canvas,
// which the software renderer draws too; it scales with its item. A screen
// reader hears the chart's name, a sentence about the data.
FocusScope {
    id: chart
    // x of each point (the game's number), its value, and the step line's values.
    property list<real> games
    property list<real> values
    property list<real> steps
    // The newest game's value, marked at the end of the line.
    property real newest: 0
    property string name
    property string valueLegend
    property string stepLegend
    property string newestLegend
    // The value as the axis shows it.
    property var formatValue: function(v) { return String(Math.round(v)) }
    // Values are seconds: the scale ends on whole minutes or a part of one.
    property bool timeScale: false
    property color lineColor: Theme.blue
    property color stepColor: Theme.label
    property color newestColor: Theme.red

    implicitHeight: 160
    // The line has been painted (and shows from the next frame on).
    readonly property bool drawn: canvas.hasPicture
    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: name
    Accessible.focusable: true

    readonly property int fontPixels: 12
    // Quieter than the labels, with contrast to spare on either palette.
    readonly property color textColor: Theme.withAlpha(Theme.label, 0.75)
    readonly property real topValue: {
        let top = 0
        for (const v of values)
            top = Math.max(top, v)
        for (const v of steps)
            top = Math.max(top, v)
        top = Math.max(top, newest)
        return timeScale ? timeCeiling(top) : niceCeiling(top)
    }
    // The half and the top of the scale on whole seconds, and on whole minutes from two minutes on.
    function timeCeiling(v) {
        for (const s of [10, 20, 30, 40, 60, 90, 120, 180, 240, 300, 600, 900, 1200, 1800, 3600])
            if (s >= v)
                return s
        return Math.ceil(v / 3600) * 3600
    }
    // 1, 2 or 5 times a power of ten (whole minutes for times above two minutes), at least 1.
    function niceCeiling(v) {
        if (v <= 1)
            return 1
        const power = Math.pow(10, Math.floor(Math.log(v) / Math.LN10))
        for (const f of [1, 2, 2.5, 5, 10])
            if (f * power >= v)
                return f * power
        return 10 * power
    }

    Canvas {
        id: canvas
        // Painted off the GUI thread, so that a long line never holds up a
        // frame; hidden until its first picture, which comes a frame later.
        renderStrategy: Canvas.Threaded
        property bool hasPicture: false
        opacity: hasPicture ? 1 : 0
        onPainted: hasPicture = true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: legend.top
        anchors.bottomMargin: 4

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const left = 52, right = 12, top = 8, bottom = 20
            const w = width - left - right
            const h = height - top - bottom
            if (w <= 0 || h <= 0 || chart.values.length === 0)
                return
            const firstGame = 1
            const lastGame = Math.max(chart.games[chart.games.length - 1], 2)
            const xOf = g => left + (g - firstGame) / (lastGame - firstGame) * w
            const yOf = v => top + h - v / chart.topValue * h

            ctx.font = chart.fontPixels + "px sans-serif"
            ctx.lineWidth = 1
            ctx.strokeStyle = Theme.withAlpha(Theme.label, 0.25)
            ctx.fillStyle = chart.textColor
            ctx.textBaseline = "middle"
            ctx.textAlign = "right"
            for (const f of [0, 0.5, 1]) {
                const y = Math.round(yOf(f * chart.topValue)) + 0.5
                ctx.beginPath()
                ctx.moveTo(left, y)
                ctx.lineTo(left + w, y)
                ctx.stroke()
                ctx.fillText(chart.formatValue(f * chart.topValue), left - 6, y)
            }
            ctx.textBaseline = "top"
            ctx.textAlign = "left"
            ctx.fillText(String(firstGame), left, top + h + 4)
            ctx.textAlign = "right"
            ctx.fillText(String(lastGame), left + w, top + h + 4)

            if (chart.steps.length === chart.values.length) {
                ctx.strokeStyle = chart.stepColor
                ctx.lineWidth = 1.5
                ctx.setLineDash([4, 3])
                ctx.beginPath()
                for (let i = 0; i < chart.steps.length; ++i) {
                    const x = xOf(chart.games[i]), y = yOf(chart.steps[i])
                    if (i === 0)
                        ctx.moveTo(x, y)
                    else {
                        ctx.lineTo(x, yOf(chart.steps[i - 1]))
                        ctx.lineTo(x, y)
                    }
                }
                ctx.stroke()
                ctx.setLineDash([])
            }

            ctx.strokeStyle = chart.lineColor
            ctx.fillStyle = chart.lineColor
            ctx.lineWidth = 2
            ctx.beginPath()
            for (let i = 0; i < chart.values.length; ++i) {
                const x = xOf(chart.games[i]), y = yOf(chart.values[i])
                if (i === 0)
                    ctx.moveTo(x, y)
                else
                    ctx.lineTo(x, y)
            }
            ctx.stroke()
            // Dots while there is room for them.
            if (w / chart.values.length >= 6) {
                for (let i = 0; i < chart.values.length; ++i) {
                    ctx.beginPath()
                    ctx.arc(xOf(chart.games[i]), yOf(chart.values[i]), 2.5, 0, 2 * Math.PI)
                    ctx.fill()
                }
            }
            const n = chart.values.length - 1
            ctx.fillStyle = chart.newestColor
            ctx.strokeStyle = Theme.background
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.arc(xOf(chart.games[n]), yOf(chart.newest), 5, 0, 2 * Math.PI)
            ctx.fill()
            ctx.stroke()
        }
    }

    Row {
        id: legend
        anchors.left: parent.left
        anchors.leftMargin: 52
        anchors.bottom: parent.bottom
        spacing: 16
        LegendEntry { swatch: chart.lineColor; text: chart.valueLegend }
        LegendEntry { swatch: chart.stepColor; text: chart.stepLegend; visible: chart.stepLegend.length > 0; dashed: true }
        LegendEntry { swatch: chart.newestColor; text: chart.newestLegend; dot: true }
    }

    component LegendEntry: Row {
        id: entry
        property color swatch
        property string text
        property bool dashed: false
        property bool dot: false
        spacing: 6
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Repeater {
                model: entry.dot ? 1 : (entry.dashed ? 3 : 1)
                Rectangle {
                    width: entry.dot ? 10 : (entry.dashed ? 4.67 : 18)
                    height: entry.dot ? 10 : 2
                    radius: entry.dot ? 5 : 0
                    color: entry.swatch
                }
            }
        }
        Label {
            text: entry.text
            textFormat: Text.PlainText
            color: chart.textColor
            font.pixelSize: chart.fontPixels
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        color: "transparent"
        radius: 4
        border.width: 2
        border.color: Theme.focusRing
        visible: chart.activeFocus
    }

    onValuesChanged: canvas.requestPaint()
    onStepsChanged: canvas.requestPaint()
    onGamesChanged: canvas.requestPaint()
    onNewestChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    Connections {
        target: Theme
        function onDarkChanged() { canvas.requestPaint() }
    }
}
