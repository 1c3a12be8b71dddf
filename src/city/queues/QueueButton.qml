import Corvenna

// The buttons of a queue's row are all of one width, so that nothing moves when they take turns.
PlainButton {
    implicitWidth: 112
}
