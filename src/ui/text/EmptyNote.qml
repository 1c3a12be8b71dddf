import Corvenna.Ui

// What stands in place of an empty list.
SceneObject {
    property alias text: note.text

    implicitWidth: 400
    implicitHeight: 136

    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 96; sprite: "mark/empty"; opacity: 0.6 }
    Note { id: note; y: 104; width: parent.width; fontSize: Theme.textSize; alignment: Qt.AlignCenter }
}
