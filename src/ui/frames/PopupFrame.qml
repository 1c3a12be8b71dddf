import Corvenna.Ui

// A framed box over a veil that fills its parent. It is inactive until code or an action shows it.
SceneObject {
    id: popup

    default property alias content: body.data
    property alias title: title.text
    property alias spacing: body.spacing
    property int boxWidth: 560
    // By default the box is as tall as its content. One with a list or a scroll area needs a height.
    property int boxHeight: body.implicitHeight + 104
    // Items that lie over the whole popup, such as popups of its own.
    property alias overlay: overlay.data
    readonly property alias titleLabel: title
    readonly property alias closeButton: close

    anchors.fill: parent
    active: false

    Veil {}
    Ornament {
        anchors.centerIn: parent
        width: popup.boxWidth
        height: Math.min(popup.boxHeight, popup.height - 2 * Theme.gap)

        Title { id: title; x: 64; y: Theme.gap; width: parent.width - 128; height: 48; alignment: Qt.AlignCenter }
        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 56; width: 320; height: 12; sprite: "decor/rule" }
        IconButton {
            id: close
            x: parent.width - width - Theme.gap
            y: Theme.gap
            text: "关闭"
            icon: "mark/close"
            actions: Hide { target: popup }
        }
        ColumnLayout { id: body; anchors.fill: parent; anchors.margins: 24; anchors.topMargin: 80; spacing: 12 }
    }
    Item { id: overlay; anchors.fill: parent }
}
