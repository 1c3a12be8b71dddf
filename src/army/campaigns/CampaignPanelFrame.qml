import Corvenna

// The widgets of a list of campaigns.
Panel {
    id: panel

    property bool isElite
    required property Component cell
    readonly property alias list: list
    readonly property alias normalTab: normalTab
    readonly property alias eliteTab: eliteTab

    title: "战役"
    tabs: [
        TabButton { id: normalTab; text: "普通战役"; selected: !panel.isElite },
        TabButton { id: eliteTab; text: "精英战役"; selected: panel.isElite }
    ]

    RecyclingList { id: list; cell: panel.cell }
}
