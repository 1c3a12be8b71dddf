import Corvenna.Ui

SliderWidget {
    id: slider
    implicitWidth: 240
    implicitHeight: Theme.tapSize
    handleLength: 32

    Well { anchors.verticalCenter: parent.verticalCenter; width: slider.width; height: 12 }
    Rectangle { x: 2; anchors.verticalCenter: parent.verticalCenter; width: handle.x + 8; height: 8; radius: 4; color: Theme.jade }
    Rectangle {
        id: handle
        x: (slider.width - width) * slider.value
        anchors.verticalCenter: parent.verticalCenter
        width: slider.handleLength
        height: width
        radius: width / 2
        color: Theme.gold
        border.color: Theme.bronze
        border.width: 3
    }
}
