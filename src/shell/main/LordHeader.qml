import Corvenna

// The head of the main screen: the lord and his purse, above a strip with the clock.
SceneObject {
    id: header

    component Figure: StatLine {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        value.color: Theme.gold
    }
    component Shortcut: MenuButton {
        active: false
        iconSize: 28
        implicitWidth: 72
    }

    readonly property alias lord: lord
    readonly property alias roleId: roleId
    readonly property alias level: level.value
    readonly property alias experience: experience.value
    readonly property alias gold: gold.value
    readonly property alias silver: silver.value
    readonly property alias points: points.value
    readonly property alias money: money.value
    readonly property alias iron: iron.value
    readonly property alias grain: grain.value
    readonly property alias affairs: affairs.value
    readonly property alias military: military.value
    readonly property alias power: power.value
    readonly property alias clock: clock
    readonly property alias doubleRewards: doubleRewards
    readonly property alias version: version
    readonly property alias realmButton: realmButton
    readonly property alias arenaButton: arenaButton
    readonly property alias consoleButton: consoleButton

    name: "header"

    Ornament { width: header.width; height: 136 }
    RowLayout {
        x: Theme.gap
        y: Theme.gap
        width: header.width - 20
        height: 120
        spacing: 4

        MenuButton { id: realmButton; text: "领地"; icon: "menu/lord"; iconSize: 72; implicitWidth: 80 }
        ColumnLayout {
            spacing: 4

            RowLayout {
                spacing: 12

                Heading { id: lord; Layout.fillWidth: true }
                StatLine { id: level; caption: "等级"; Layout.fillWidth: false }
                StatLine { id: experience; caption: "经验"; Layout.fillWidth: false }
                Note { id: roleId }
            }
            Rule {}
            GridLayout {
                columns: 3
                rowSpacing: 2
                columnSpacing: 4

                Figure { id: gold; icon: "resource/gold"; caption: "元宝" }
                Figure { id: silver; icon: "resource/silver"; caption: "白银" }
                Figure { id: points; icon: "resource/points"; caption: "积分" }
                Figure { id: money; icon: "resource/money"; caption: "金钱" }
                Figure { id: iron; icon: "resource/iron"; caption: "铁矿" }
                Figure { id: grain; icon: "resource/grain"; caption: "粮食" }
                Figure { id: affairs; icon: "stat/affairs"; caption: "内政" }
                Figure { id: military; icon: "stat/military"; caption: "军事" }
                Figure { id: power; icon: "resource/power"; caption: "战力" }
            }
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: false

            Shortcut { id: arenaButton; text: "去报名"; icon: "menu/arena"; actions: OpenPanel { panel: "ArmyGroup_1" } }
            Shortcut { id: consoleButton; text: "管理"; icon: "menu/console" }
        }
    }
    RowLayout {
        x: Theme.margin
        y: 136
        width: header.width - 2 * x
        height: 32

        Icon { size: 20; sprite: "resource/clock"; active: clock.text !== "" }
        Note { id: clock; Layout.fillWidth: true }
        Note { id: doubleRewards; active: false; color: Theme.gold; Layout.rightMargin: Theme.margin }
        Note { id: version }
    }
}
