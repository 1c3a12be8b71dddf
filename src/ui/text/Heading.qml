import Corvenna.Ui

// The name of a row or a section.
TextWidget {
    color: Theme.gold
    fontSize: Theme.textSize
    bold: true
}
