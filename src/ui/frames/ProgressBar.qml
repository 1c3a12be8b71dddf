import Corvenna.Ui

// Shows `fillAmount`, with an optional text on top. Components refer to it as an image, and to `label`.
Picture {
    id: bar

    property alias color: fill.color
    readonly property alias label: label

    implicitWidth: 160
    implicitHeight: 24
    fillAmount: 0

    Well { anchors.fill: parent; rounding: 4 }
    Rounded { id: fill; x: 2; y: 2; width: (bar.width - 4) * bar.fillAmount; height: bar.height - 4; rounding: 3; color: Theme.jade }
    Label { id: label; anchors.fill: parent; fontSize: Theme.noteSize; alignment: Qt.AlignCenter }
}
