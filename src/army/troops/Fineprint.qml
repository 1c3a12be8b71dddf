import Corvenna

// The smallest lettering, for the figures of a troop card.
Label {
    height: 16
    fontSize: Theme.noteSize - 4
}
