import Corvenna

// A queue that a general is sent to. Its heading is its object's name.
QueueRow {
    id: row

    readonly property alias portrait: portrait
    readonly property alias general: general
    readonly property alias assignButton: assign
    readonly property alias takeButton: take
    // A button below `assignButton`.
    property alias shortcut: shortcut.data

    cover: Icon { id: portrait; anchors.fill: parent }
    startButton: QueueButton { id: assign; text: "指派" }
    otherButtons: [
        QueueButton { id: take; text: "领取"; color: Theme.jade },
        Column { id: shortcut }
    ]

    Heading { text: row.name.replace("_", " "); Layout.fillWidth: true }
    Label { id: general; fontSize: Theme.noteSize; Layout.fillWidth: true }
}
