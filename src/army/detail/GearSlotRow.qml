import Corvenna

// One of a general's gear slots. Its `name` holds the kind of item that it takes. The detail refers to `slot`.
ListRow {
    id: row

    property string caption
    property alias picture: silhouette.sprite
    readonly property alias slot: slot

    padding: 10

    ZBitem {
        id: slot
        logo_img: face.logo
        logo_btn: face.logo
        chart_2_img: face.firstMark
        chart_3_img: face.secondMark
        name_txt: title
        desc_text: bonuses
    }
    ItemFace { id: face; size: 96; logo.active: true; logo.text: row.caption; Layout.alignment: Qt.AlignTop }
    ColumnLayout {
        spacing: 4
        Layout.alignment: Qt.AlignTop

        RowLayout {
            Badge { text: row.caption; color: title.active ? Theme.cinnabar : Theme.raised }
            Heading { id: title; Layout.fillWidth: true }
        }
        Paragraph { id: bonuses; fontSize: Theme.noteSize }
        Note { text: "尚未装备，点击左侧空位从仓库挑选"; active: !title.active; Layout.fillWidth: true }
    }
    Icon { id: silhouette; size: 72; opacity: 0.25; active: !title.active }
}
