import Corvenna.Ui

// A plate whose children stand side by side: the usual root of a list's cell.
SceneObject {
    id: row

    default property alias content: body.data
    property int padding: 12
    property alias spacing: body.spacing
    property alias highlighted: plate.highlighted
    // Items that lie between the plate and the content, such as a TapArea for the whole row.
    property alias underlay: plate.data

    implicitWidth: body.implicitWidth + 2 * padding
    implicitHeight: body.implicitHeight + 2 * padding
    Layout.fillWidth: true

    Plate { id: plate; anchors.fill: parent }
    RowLayout { id: body; anchors.fill: parent; anchors.margins: row.padding; spacing: 12 }
}
