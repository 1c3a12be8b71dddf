import Corvenna

// A cell of the expedition's and the lotteries' logs.
Section {
    TextScroll {}
    Paragraph { fontSize: Theme.noteSize; Layout.minimumHeight: Theme.gap }
}
