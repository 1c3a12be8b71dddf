import Corvenna.Ui

// The buttons at the foot of a view, centred.
RowLayout {
    spacing: Theme.margin
    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignHCenter
}
