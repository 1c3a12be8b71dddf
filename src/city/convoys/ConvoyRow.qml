import Corvenna

ListRow {
    padding: Theme.gap
    highlighted: travelling.active
    implicitHeight: 132
    // A tap beside the buttons shows who has raided the convoy.
    underlay: TapArea { anchors.fill: parent; text: "掠夺记录"; active: travelling.active; actions: Call { target: convoy; method: "onlueduodatas" } }

    YunshuItem {
        id: convoy
        logo: picture
        logoname: namePlate
        bg_yunshuing: travelling
        desc_1_txt: first
        desc_2_txt: second
        desc_3_txt: third
        desc_4_txt: fourth
        select_btn: dispatch
        refesh_btn: refresh
        take_btn: take
        dui_btn: escort
        lueduo_btn: plunder
        detect_btn: scout
    }
    Well {
        implicitWidth: 124
        Layout.fillHeight: true

        Picture { id: picture; x: 6; y: 2; width: 112; height: 88 }
        Picture { id: namePlate; x: 8; y: 88; width: 108; height: 24 }
        Badge { id: travelling; text: "运输中"; color: Qt.darker(Theme.jade, 1.5) }
    }
    ColumnLayout {
        spacing: 2

        Label { id: first; Layout.fillWidth: true }
        Label { id: second; fontSize: Theme.noteSize; Layout.fillWidth: true }
        Label { id: third; fontSize: Theme.noteSize; Layout.fillWidth: true }
        Note { id: fourth; Layout.fillWidth: true }
    }
    Column {
        PlainButton { id: dispatch; text: "运输" }
        PlainButton { id: refresh; text: "刷新" }
        PlainButton { id: take; text: "领取" }
        PlainButton { id: escort; text: "队伍" }
        PlainButton { id: plunder; text: "掠夺" }
        PlainButton { id: scout; text: "侦查" }
    }
}
