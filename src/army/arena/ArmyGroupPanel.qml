import Corvenna

// One of the arena's three army groups.
Panel {
    id: panel

    required property int number
    required property ArmyGroupManage first
    required property ArmyGroupManage second
    required property ArmyGroupManage third
    readonly property alias group: group

    name: "ArmyGroup_" + number
    title: "竞技"
    tabs: ArenaTabs { current: panel.name }

    ArmyGroupManage {
        id: group
        chunzhen: formation.chunzhen
        jingji_btn: signUp
        army_attack_btn: attack
        armyGroupManage_1: panel.first
        armyGroupManage_2: panel.second
        armyGroupManage_3: panel.third
    }

    Formation {
        id: formation

        Note { height: Theme.tapSize; text: "不在竞技报名时段"; active: !signUp.active && !attack.active }
        PrimaryButton { id: signUp; text: interactable ? "竞技报名" : "已报名"; active: false }
        PrimaryButton {
            id: attack
            text: "进攻"
            active: false
            actions: Call { target: group; method: "setCurrentUIByName"; argument: "jingjiTargetsPlane" }
        }
    }
}
