import Corvenna

// Fills what room a tab has left with the five beasts.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true

    Row {
        anchors.centerIn: parent
        spacing: Theme.margin
        opacity: 0.35

        Repeater {
            model: ["dragon", "tiger", "tortoise", "phoenix", "qilin"]
            Icon {
                required property string modelData

                size: 80
                sprite: "beast/" + modelData
            }
        }
    }
}
