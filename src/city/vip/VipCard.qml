import Corvenna

ListRow {
    required property int index

    name: "vip_" + (index + 1)

    VIPSow { txt_title: title; txt_1: stars; txt_2: city; txt_3: iron; txt_4: farming; txt_5: lord }

    Icon { size: 56; sprite: "resource/vip" }
    GridLayout {
        columns: 2
        rowSpacing: 4
        columnSpacing: Theme.margin

        Heading { id: title; Layout.columnSpan: 2; Layout.fillWidth: true }
        Label { id: stars; fontSize: Theme.noteSize; Layout.columnSpan: 2 }
        Note { id: city }
        Note { id: iron }
        Note { id: farming }
        Note { id: lord }
    }
}
