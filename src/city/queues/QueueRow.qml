import Corvenna

// A row of timed work: a picture, lines of text above the cost and the time left, and up to two buttons.
ListRow {
    default property alias lines: lines.data
    property alias picture: picture.sprite
    // What lies over the picture, such as the portrait of the general at work.
    property alias cover: tile.data
    // The button that takes turns with `finishButton`, and the one below it.
    property alias startButton: start.data
    property alias otherButtons: others.data
    readonly property alias cost: cost
    readonly property alias bar: bar
    readonly property alias glow: glow
    readonly property alias finishButton: finish

    implicitHeight: Math.max(2 * Theme.tapSize, texts.implicitHeight) + 2 * padding
    padding: Theme.gap
    underlay: SceneObject {
        id: glow
        anchors.fill: parent
        active: false

        Plate { anchors.fill: parent; highlighted: true }
    }

    ItemTile {
        id: tile

        Icon { id: picture; anchors.centerIn: parent; size: 76 }
    }
    ColumnLayout {
        id: texts
        spacing: 2

        ColumnLayout { id: lines; spacing: 2; Layout.fillHeight: false }
        Label { id: cost; fontSize: Theme.noteSize; Layout.fillWidth: true }
        ProgressBar { id: bar; color: finish.active ? Qt.darker(Theme.jade, 1.25) : Theme.seam; Layout.fillWidth: true }
    }
    Column {
        Layout.preferredWidth: finish.width

        Column { id: start }
        QueueButton { id: finish; text: "立即完成" }
        Column { id: others }
    }
}
