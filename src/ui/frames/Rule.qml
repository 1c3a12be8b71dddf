import Corvenna.Ui

Rectangle {
    implicitHeight: 1
    color: Theme.seam
    Layout.fillWidth: true
}
