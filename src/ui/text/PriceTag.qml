import Corvenna.Ui

// A price: the currency's icon and the amount, in gold lettering. Components refer to `value`.
StatLine {
    icon: "resource/gold"
    fontSize: Theme.textSize
    value.color: Theme.gold
    Layout.fillWidth: false
}
