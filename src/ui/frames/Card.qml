import Corvenna.Ui

// A plate whose children stand in a column.
SceneObject {
    id: card

    default property alias content: body.data
    property int padding: 12
    property alias spacing: body.spacing
    property alias highlighted: plate.highlighted

    implicitWidth: body.implicitWidth + 2 * padding
    implicitHeight: body.implicitHeight + 2 * padding
    Layout.fillWidth: true

    Plate { id: plate; anchors.fill: parent }
    ColumnLayout { id: body; anchors.fill: parent; anchors.margins: card.padding; spacing: Theme.gap }
}
