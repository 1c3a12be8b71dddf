import Corvenna.Ui

// The raised ground of a row, a card or a cell.
Rounded {
    property bool highlighted

    color: Theme.card
    border.color: highlighted ? Theme.gold : Theme.seam
    border.width: highlighted ? 2 : 1
}
