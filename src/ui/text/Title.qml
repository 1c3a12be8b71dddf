import Corvenna.Ui

TextWidget {
    color: Theme.gold
    fontSize: Theme.titleSize
    bold: true
}
