import Corvenna.Ui

// A framed page: a back button, the title and the tabs above a column of content.
SceneObject {
    default property alias content: body.data
    property alias title: title.text
    property alias tabs: tabs.data
    property alias spacing: body.spacing
    // Items that lie over the whole frame, such as the page's own popups.
    property alias overlay: overlay.data
    readonly property alias titleLabel: title
    readonly property alias backButton: back

    // A page lies over what rests beneath it, and keeps the taps on its blank parts from reaching that.
    MouseArea { anchors.fill: parent }
    Ornament { anchors.fill: parent }
    RowLayout {
        id: bar
        x: back.active ? Theme.gap : Theme.margin + Theme.gap
        y: Theme.gap
        width: parent.width - x - Theme.margin
        height: Theme.tapSize
        spacing: 0

        IconButton { id: back; text: "返回"; icon: "mark/back" }
        Title { id: title; Layout.fillWidth: true }
        RowLayout { id: tabs; spacing: 4; Layout.fillWidth: false }
    }
    Rule { x: Theme.margin; y: 68; width: parent.width - 2 * x; color: Theme.bronze; opacity: 0.6 }
    ColumnLayout { id: body; anchors.fill: parent; anchors.margins: Theme.margin; anchors.topMargin: 76; spacing: Theme.gap }
    Item { id: overlay; anchors.fill: parent }
}
