import Corvenna

// A beast's icon beside its five property lines, or an invitation to choose one.
ListRow {
    component Line: Label {
        fontSize: Theme.noteSize
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    property alias invitation: invitation.text
    readonly property alias slot: slot

    padding: Theme.gap

    Mythzb {
        id: slot
        logo_img: logo
        logo_btn: logo
        needlevel_txt: level
        pro_txt_1: first
        pro_txt_2: second
        pro_txt_3: third
        pro_txt_4: fourth
        pro_txt_5: fifth
    }
    ItemTile {
        Icon { anchors.centerIn: parent; size: 44; sprite: "mark/lock"; active: !logo.active }
        TapArea { id: logo; anchors.fill: parent; text: "神兽" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Note { id: level; anchors.fill: parent; fontSize: Theme.textSize }
        Note { id: invitation; text: "点击放入神兽"; anchors.fill: parent; fontSize: Theme.textSize; active: logo.active && first.text === "" }
        GridLayout {
            anchors.fill: parent
            columns: 2
            rowSpacing: 0

            Line { id: first }
            Line { id: second }
            Line { id: third }
            Line { id: fourth }
            Line { id: fifth }
        }
    }
}
