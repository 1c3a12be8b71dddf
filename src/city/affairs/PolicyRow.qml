import Corvenna

// The policy whose number is in this object's name.
QueueRow {
    id: row

    readonly property alias policy: policy

    startButton: QueueButton { id: upgrade; text: "升级" }
    otherButtons: QueueButton { id: select; text: selected ? "停用" : "启用"; selected: row.glow.active }

    NeizhengItem {
        id: policy
        nz_name_txt: title
        nz_desc_txt: effect
        level_txt: level
        jili_txt: bonus.value
        desc2_txt: row.cost
        time_txt: row.bar.label
        proess_img: row.bar
        useBg: row.glow
        upgrate_btn: upgrade
        complete_btn: row.finishButton
        select_btn: select
    }
    RowLayout {
        spacing: 12

        Heading { id: title }
        Label { id: level; fontSize: Theme.noteSize; color: Theme.gold; Layout.fillWidth: true }
        StatLine { id: bonus; caption: "加成"; Layout.fillWidth: false }
    }
    Note { id: effect; Layout.fillWidth: true }
}
