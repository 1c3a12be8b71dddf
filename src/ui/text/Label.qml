import Corvenna.Ui

// One line of text. In a layout, give it `Layout.fillWidth` when it may be long: it then shrinks, and at last elides.
TextWidget {
    color: Theme.paper
    fontSize: Theme.textSize
}
