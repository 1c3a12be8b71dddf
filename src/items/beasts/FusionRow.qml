import Corvenna

// A property that a fusion may keep, with its tick and its place in the choice.
SceneObject {
    implicitHeight: Theme.tapSize
    Layout.fillWidth: true

    readonly property alias row: row

    RongheItem { id: row; button: button; image: tick; content_txt: line; num_txt: place }
    Plate { anchors.fill: parent; highlighted: place.text !== "" }
    Well { anchors.fill: tick; visible: line.text !== "" }
    Icon { id: tick; x: Theme.gap; y: 14; size: 28 }
    Label { id: line; x: 44; width: parent.width - 72; height: parent.height; fontSize: Theme.noteSize; wraps: true; alignment: Qt.AlignVCenter }
    Heading { id: place; x: parent.width - 24; height: parent.height }
    TapArea { id: button; anchors.fill: parent; text: line.text }
}
