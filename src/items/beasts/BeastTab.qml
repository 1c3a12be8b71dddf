import Corvenna

// The content of a tab of the player panel: a line of advice, then its children in a column.
SceneObject {
    default property alias content: body.data
    property alias advice: advice.text
    // Popups of the tab's own, which cover the whole screen.
    property alias overlay: overlay.data
    // The panel's room for the column.
    required property rect room

    id: tab
    anchors.fill: parent
    active: false

    ColumnLayout {
        id: body
        x: tab.room.x
        y: tab.room.y
        width: tab.room.width
        height: tab.room.height
        spacing: Theme.gap

        Note { id: advice; alignment: Qt.AlignCenter; Layout.fillWidth: true }
    }
    Item { id: overlay; anchors.fill: parent }
}
