import Corvenna

// Two buttons in a small box over a tab. The rest of the tab is dimmed, and closes it.
ButtonWidget {
    property alias hint: hint.text
    readonly property alias first: first
    readonly property alias second: second

    anchors.fill: parent
    active: false
    text: "收起"

    Rounded { anchors.fill: parent; color: Theme.veil }
    Ornament {
        anchors.centerIn: parent
        width: 440
        height: body.implicitHeight + 48

        ColumnLayout {
            id: body
            anchors.fill: parent
            anchors.margins: 24
            spacing: 12

            Paragraph { id: hint; alignment: Qt.AlignHCenter }
            ButtonRow {
                PlainButton { id: first; implicitWidth: 144 }
                PrimaryButton { id: second }
            }
            Note { text: "点击空白处返回"; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
