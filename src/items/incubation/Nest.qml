import Corvenna

// One incubation slot; the number in its name says which.
ListRow {
    property alias price: slot.lock_price
    readonly property alias slot: slot

    spacing: Theme.margin
    Layout.fillHeight: true

    FuhuaItem { id: slot; bg_img: bed; lock_img: lock; mythzb_img: egg; content_txt: status; complete_btn: finish; takbe_btn: take }
    ItemTile {
        size: 136

        Icon { anchors.centerIn: parent; size: 56; sprite: "mark/plus"; active: !lock.active && !egg.active }
        Icon { id: egg; anchors.centerIn: parent; size: 112; sprite: "item/egg" }
        TapArea { id: bed; anchors.fill: parent; text: "放入神兽蛋" }
        IconButton { id: lock; anchors.fill: parent; text: "解锁"; icon: "mark/lock"; iconSize: 72 }
    }
    ColumnLayout {
        Heading {
            text: lock.active ? "尚未开启" : take.active ? "神兽已破壳" : egg.active ? "孵化中" : "点击放入神兽蛋"
            Layout.fillWidth: true
        }
        Label { id: status; active: text !== ""; Layout.fillWidth: true }
    }
    PlainButton { id: finish; text: "立即完成" }
    PlainButton { id: take; text: "领取"; color: Theme.jade; implicitWidth: 112 }
}
