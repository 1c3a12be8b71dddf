import Corvenna

// An amount to credit, captioned with the row's name. A child, such as a dropdown, stands below it.
Card {
    id: row

    component Step: PlainButton {
        fontSize: Theme.noteSize
        implicitWidth: 88
    }

    property alias icon: icon.sprite
    property int step: 1000
    property int limit: 10 * step
    readonly property alias amount: amount

    padding: 4
    spacing: 0

    Chongzhiitem {
        id: amount
        valuetmp: row.step
        valuemax: row.limit
        value_txt: value
        sub_btn: less
        addX1_btn: aTenthMore
        add_btn: more
        add10_btn: tenMore
    }

    RowLayout {
        spacing: 4

        Icon { id: icon; size: 40; Layout.margins: 4 }
        ColumnLayout {
            spacing: 0

            Note { text: row.name; Layout.fillWidth: true }
            Heading { id: value; text: "0"; Layout.fillWidth: true }
        }
        Step { id: less; text: "-" + row.step }
        Step { id: aTenthMore; text: "+" + row.step / 10 }
        Step { id: more; text: "+" + row.step }
        Step { id: tenMore; text: "+" + row.step * 10 }
    }
}
