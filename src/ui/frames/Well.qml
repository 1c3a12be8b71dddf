import Corvenna.Ui

// A sunken ground: behind an input, a log, an empty slot.
Rectangle {
    color: Theme.ink
    border.color: Theme.seam
    radius: Theme.radius
}
