pragma ComponentBehavior: Bound
import Corvenna

// A formation, which fills its panel; components refer to `chunzhen`. Its children go into the lower right corner.
// The names of the objects are part of the keys under which formations are stored. The scene holds ten of these, so
// everything is placed by hand rather than by layouts.
SceneObject {
    id: root

    component Place: FormationSlot {
        coverMark: root.isView ? "" : "mark/plus"
    }

    default property alias content: corner.data
    readonly property alias chunzhen: formation
    // Whether the role buttons give out roles.
    property bool appoints: !isView
    // A formation that is only looked at has no buttons for the officers, and its empty places invite no tap.
    property bool isView

    readonly property int gridX: 44
    readonly property int gridY: 80
    readonly property int rowHeight: 110

    name: "chunzhen"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Chunzhen {
        id: formation
        player_btn: lord
        zhanli_txt: power
        positionTips_txt: tip
        localChunzhenItems: [
            cavalry1.slot, cavalry2.slot, cavalry3.slot, shield1.slot, shield2.slot, shield3.slot,
            spear1.slot, spear2.slot, spear3.slot, bow1.slot, bow2.slot, bow3.slot
        ]
    }

    SceneObject {
        name: "btns"

        StaffButton { name: "Button_1"; text: "军团长"; icon: "mark/commander"; chunzhen: formation; appoints: root.appoints }
        StaffButton { name: "Button_2"; text: "军师"; icon: "mark/strategist"; chunzhen: formation; appoints: root.appoints; x: 308 }
    }

    Repeater {
        model: ["前军", "中军", "后军"]

        Note {
            required property int index
            required property string modelData

            x: root.gridX + index * (width + 6)
            y: root.gridY - 23
            width: cavalry1.width
            height: 22
            text: modelData
            alignment: Qt.AlignCenter
        }
    }
    Repeater {
        model: ["troop/cavalry", "troop/shield", "troop/spear", "troop/bow"]

        Icon {
            required property int index
            required property string modelData

            y: root.gridY + index * root.rowHeight + 24
            size: 40
            sprite: modelData
        }
    }
    Grid {
        x: root.gridX
        y: root.gridY
        columns: 3
        columnSpacing: 6
        rowSpacing: root.rowHeight - cavalry1.height

        Place { id: cavalry1; name: "Qibing_1" }
        Place { id: cavalry2; name: "Qibing_2" }
        Place { id: cavalry3; name: "Qibing_3" }
        Place { id: shield1; name: "Daodunbing_1" }
        Place { id: shield2; name: "Daodunbing_2" }
        Place { id: shield3; name: "Daodunbing_3" }
        Place { id: spear1; name: "Qiangbing_1" }
        Place { id: spear2; name: "Qiangbing_2" }
        Place { id: spear3; name: "Qiangbing_3" }
        Place { id: bow1; name: "Gongbing_1" }
        Place { id: bow2; name: "Gongbing_2" }
        Place { id: bow3; name: "Gongbing_3" }
    }
    SceneObject {
        name: "texts"
        x: root.gridX
        y: root.gridY + cavalry1.height

        Repeater {
            model: ["qing_1", "qing_2", "d_1", "d_2", "q_1", "q_2", "g_1", "g_2"]

            Note {
                required property int index
                required property string modelData

                name: modelData
                x: index % 2 * 285 + 40
                y: Math.floor(index / 2) * root.rowHeight
                width: 239
                height: 20
                fontSize: Theme.noteSize - 2
                color: text.startsWith("?") ? Theme.faded : Theme.gold

                Note { x: -38; width: 36; height: 20; fontSize: Theme.noteSize - 2; color: Theme.paper; text: parent.index % 2 ? "参军" : "统领" }
            }
        }
    }

    Icon { y: power.y; size: 30; sprite: "resource/power" }
    Heading { id: power; x: 36; y: buttons.y - 32; width: 220; height: 30 }
    Note { id: tip; x: 260; y: power.y; width: root.width - x; height: 30; color: Theme.gradeRed; alignment: Qt.AlignRight | Qt.AlignVCenter }

    SceneObject {
        id: buttons
        name: "btns2"
        y: root.height - Theme.tapSize

        RoleButton { name: "Button_1"; text: "统领"; chunzhen: formation; appoints: root.appoints; active: !root.isView }
        RoleButton { name: "Button_2"; text: "参军"; chunzhen: formation; appoints: root.appoints; active: !root.isView; x: 88 }
        PlainButton { id: lord; name: "player_btn"; text: "主公"; x: root.isView ? 0 : 176; width: 80 }
    }
    PlainButton { text: "站位"; x: lord.x + 88; y: buttons.y; width: 80; actions: Call { target: formation; method: "handle_checkPosiion" } }
    Row { id: corner; anchors.right: parent.right; y: buttons.y }
}
