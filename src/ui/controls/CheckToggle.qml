import Corvenna.Ui

ToggleWidget {
    id: toggle
    implicitWidth: label.x + label.implicitWidth + Theme.gap
    implicitHeight: Theme.tapSize
    opacity: interactable ? 1 : 0.4

    Well {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        border.color: Theme.bronze

        Icon { anchors.centerIn: parent; size: 28; sprite: "mark/check"; active: toggle.isOn }
    }
    Label { id: label; x: 44; width: toggle.width - x; height: toggle.height; text: toggle.text }
}
