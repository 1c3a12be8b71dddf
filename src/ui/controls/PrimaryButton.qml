import Corvenna.Ui

// The one main action of a view.
PlainButton {
    color: Theme.cinnabar
    implicitWidth: Math.max(144, label.implicitWidth + label.x + 24)
}
