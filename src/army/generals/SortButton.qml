import Corvenna

// A filter or an order of the generals list, which knows it by the `word` in its sprite's name.
TabButton {
    id: button

    property string word: text

    sprite: word
    selected: sprite !== word
    Layout.fillWidth: true
    Layout.preferredWidth: 64

    SorbtnImg { normal: button.word; select: button.word + "-选中" }
}
