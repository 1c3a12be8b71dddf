import Corvenna

// What each VIP level brings, over a panel below its header. The badge shows and hides it.
SceneObject {
    name: "vip_introduce"
    anchors.fill: parent
    anchors.margins: Theme.gap
    anchors.topMargin: 136
    anchors.bottomMargin: Theme.margin
    active: false
    // The cards draw themselves once, when they start: with the scene, while there is a player.
    startsWithScene: true

    Veil { color: Theme.ink; border.color: Theme.bronze; radius: Theme.radius }
    ScrollArea {
        anchors.fill: parent
        anchors.margins: 12

        Repeater { model: 13; VipCard {} }
    }
}
