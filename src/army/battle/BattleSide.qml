pragma ComponentBehavior: Bound
import Corvenna

// The twelve places of one army: a column for each troop type, with the front rank towards the other army.
Item {
    id: side

    property bool isEnemy
    readonly property bool isEmpty: !Array.from(children).some(each => each.isManned)

    width: 620
    height: 270

    Repeater {
        model: 12

        Item {
            id: place

            required property int index
            readonly property int troop: index / 3
            readonly property int rank: index % 3
            readonly property bool isManned: card.active

            x: troop * 156
            y: (side.isEnemy ? 2 - rank : rank) * 91
            width: card.width
            height: card.height

            Well { anchors.fill: parent; opacity: 0.4 }
            Icon {
                anchors.centerIn: parent
                size: 48
                opacity: 0.2
                sprite: "troop/" + ["cavalry", "shield", "spear", "bow"][place.troop]
            }
            // The card's name is that of the server's event for its slot.
            TroopCard {
                id: card
                name: `on${["Qibing", "Daodunbing", "Qiangbing", "Gongbing"][place.troop]}_${place.rank + 1}${side.isEnemy ? "_emeny" : ""}Changed`
                tint: side.isEnemy ? Qt.darker(Theme.cinnabar, 2.3) : Theme.card
                coverMark: "word:败"
                interactable: false
            }
        }
    }
}
