import Corvenna

QueueRow {
    id: row

    cover: Icon { id: picture; anchors.centerIn: parent; size: 76 }
    startButton: QueueButton { id: upgrade; text: "升级" }
    otherButtons: QueueButton { id: lock; text: "锁定"; icon: "mark/lock" }

    JiansheItem {
        picture: picture
        pictures: ["building/academy", "building/temple", "building/war-ministry", "building/relay-station",
                   "building/training-ground"]
        name_txt: title
        desc1_txt: effect
        desc2_txt: row.cost
        time_txt: row.bar.label
        proess_img: row.bar
        useBg: row.glow
        upgrate_btn: upgrade
        complete_btn: row.finishButton
        lock_btn: lock
    }
    Heading { id: title; Layout.fillWidth: true }
    Paragraph { id: effect; fontSize: Theme.noteSize; color: Theme.faded }
}
