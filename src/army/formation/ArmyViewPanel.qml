import Corvenna

Panel {
    id: panel

    readonly property alias view: view

    name: "buduiPlane"
    title: "部队"
    backTo: ""

    BuduiPlane { id: view; chunzhen: formation.chunzhen; back_btn: panel.backButton }
    Formation {
        id: formation
        isView: true

        Note { height: Theme.tapSize; text: "行军途中，无法调整阵型" }
    }
}
