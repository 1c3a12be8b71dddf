import Corvenna

// The widgets that draw an item or a beast, for a component to fill. All are hidden until it does.
ItemTile {
    id: face

    // An icon that is not tappable lets taps through to the row behind it.
    property bool tappable: true
    readonly property alias logo: logo
    readonly property alias firstMark: firstMark
    readonly property alias secondMark: secondMark
    readonly property alias count: count
    readonly property alias lock: lock
    readonly property alias lockBadge: lockBadge

    TapArea { id: logo; anchors.fill: parent; active: false; enabled: face.tappable }
    Icon { id: firstMark; x: 4; y: 4; size: face.size * 0.36; active: false }
    Icon { id: secondMark; x: 4; y: face.height - height - 4; size: firstMark.size; active: false }
    Rounded {
        anchors.fill: count
        anchors.leftMargin: -4
        anchors.rightMargin: -4
        rounding: 4
        color: Theme.veil
        visible: count.active
    }
    Label {
        id: count
        x: face.width - width - 9
        y: face.height - height - 5
        width: Math.min(implicitWidth, face.width - 18)
        fontSize: Theme.noteSize
        bold: true
        active: false
    }
    // Beside an icon the lock is a small mark in the corner; alone it is a button as large as the tile.
    IconButton {
        id: lock
        anchors.right: parent.right
        width: logo.active ? lockBadge.width + 6 : face.width
        height: width
        text: "解锁"
        icon: "mark/lock"
        iconSize: logo.active ? lockBadge.size : face.size / 2
        enabled: !logo.active
        active: false
    }
    Icon { id: lockBadge; x: face.width - width - 3; y: 3; size: face.size * 0.3; sprite: "mark/lock"; active: false }
}
