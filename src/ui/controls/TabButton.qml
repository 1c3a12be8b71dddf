import Corvenna.Ui

// One of a row of tabs or filters; `selected` marks the current one.
ButtonWidget {
    id: tab

    property alias fontSize: label.fontSize
    readonly property alias label: label

    implicitWidth: Math.max(Theme.tapSize, label.implicitWidth + 24)
    implicitHeight: Theme.tapSize
    drawsSprite: false
    opacity: interactable ? 1 : 0.4

    Plate {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        color: tab.selected || tab.pressed ? Theme.raised : Theme.ink
        highlighted: tab.selected
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.margins: 4
        text: tab.text
        color: tab.selected ? Theme.gold : Theme.faded
        alignment: Qt.AlignCenter
    }
}
