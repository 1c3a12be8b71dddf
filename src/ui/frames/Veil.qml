import Corvenna.Ui

// Dims what lies behind it, and takes its taps and its wheel.
Rectangle {
    anchors.fill: parent
    color: Theme.veil

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
