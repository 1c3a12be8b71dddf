import Corvenna

// A captioned input field. Further children stand to the right of it.
RowLayout {
    id: row

    property alias caption: caption.text
    property int captionWidth: 92
    readonly property alias input: input

    spacing: 12

    Heading { id: caption; Layout.preferredWidth: row.captionWidth }
    TextField { id: input; implicitWidth: 120; Layout.fillWidth: true }
}
