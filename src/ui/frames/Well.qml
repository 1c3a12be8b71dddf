import Corvenna.Ui

// A sunken ground: behind an input, a log, an empty slot.
Rounded {
    color: Theme.ink
    border.color: Theme.seam
}
