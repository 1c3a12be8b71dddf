import Corvenna.Ui

// A figure with its icon or caption, or both. Components refer to `value`.
RowLayout {
    id: line

    property alias icon: icon.sprite
    property alias caption: caption.text
    property int fontSize: Theme.noteSize
    readonly property alias value: value

    spacing: 4

    Icon { id: icon; size: line.fontSize + 6; active: sprite !== "" }
    Note { id: caption; fontSize: line.fontSize; active: text !== "" }
    Label { id: value; fontSize: line.fontSize; Layout.fillWidth: true }
}
