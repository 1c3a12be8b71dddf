import Corvenna

// A toast, centred on its own position.
SceneObject {
    id: toast

    property alias color: plate.color
    property alias fontSize: label.fontSize
    property int padding: 12

    Rectangle {
        id: plate
        anchors.centerIn: parent
        width: label.width + 48
        height: label.height + 2 * toast.padding
        radius: Theme.radius
        color: Theme.ink
        border.color: Theme.bronze

        Label {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 528)
            height: Math.min(implicitHeight, 480)
            wraps: true
            alignment: Qt.AlignCenter
        }
    }
}
