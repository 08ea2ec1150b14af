pragma ComponentBehavior: Bound
import QtQuick

// "Solo" or "Two players": sets the versus switch of the sidebar.
Row {
    id: row

    required property bool versus
    signal versusChosen(bool versus)

    spacing: 16

    Repeater {
        model: [false, true]
        ChoiceTile {
            id: choice
            required property bool modelData
            objectName: modelData ? "twoPlayersChoice" : "soloChoice"
            width: 200
            height: 56
            current: row.versus === modelData
            text: modelData ? qsTrId("start_mode_versus") : qsTrId("start_mode_solo")
            Accessible.name: text
            onChosen: row.versusChosen(modelData)
            contentItem: Text {
                text: choice.text
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
    }
}
