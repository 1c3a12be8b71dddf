import Corvenna.Ui

// A column without a look of its own, which code can show and hide: a tab's content, a state of a row.
SceneObject {
    default property alias content: body.data
    property alias spacing: body.spacing

    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight
    Layout.fillWidth: true

    ColumnLayout { id: body; anchors.fill: parent; spacing: Theme.gap }
}
