import Corvenna.Ui

// A short word on a coloured plate, such as a general's duty. Components refer to `label`.
SceneObject {
    property alias text: label.text
    property alias color: plate.color
    readonly property alias label: label

    implicitWidth: label.implicitWidth + 12
    implicitHeight: 24

    Rounded { id: plate; anchors.fill: parent; rounding: 4; color: Theme.cinnabar }
    Label { id: label; anchors.fill: parent; fontSize: Theme.noteSize; alignment: Qt.AlignCenter }
}
