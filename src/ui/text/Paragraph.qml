import Corvenna.Ui

// Text that wraps at the width of its layout and is as tall as it needs.
TextWidget {
    color: Theme.paper
    fontSize: Theme.textSize
    wraps: true
    alignment: Qt.AlignTop
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
