import Corvenna

// A tab of the player panel: a line of advice, then its children in a column, placed over the panel's frame.
SceneObject {
    default property alias content: body.data
    property alias advice: advice.text
    // Popups of the tab's own, which cover the whole screen.
    property alias overlay: overlay.data

    anchors.fill: parent
    active: false

    ColumnLayout {
        id: body
        x: 40
        y: 244
        width: 560
        height: 600
        spacing: Theme.gap

        Note { id: advice; alignment: Qt.AlignCenter; Layout.fillWidth: true }
    }
    Item { id: overlay; anchors.fill: parent }
}
