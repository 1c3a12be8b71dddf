import Corvenna

// One of the armies of the ArmyChooser.
ListRow {
    readonly property alias caption: caption
    readonly property alias button: button

    Icon { size: 48; sprite: "menu/formation" }
    Label { id: caption; Layout.fillWidth: true }
    PlainButton { id: button; text: "出发" }
}
