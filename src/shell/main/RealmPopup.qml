import Corvenna

// The lord's figures for which the header has no room.
PopupFrame {
    component Building: Card {
        id: building

        property alias picture: picture.sprite
        property alias caption: caption.text
        readonly property alias level: level.value
        readonly property alias experience: experience.value

        spacing: 4
        Layout.preferredWidth: 1

        Icon { id: picture; size: 96; Layout.alignment: Qt.AlignHCenter }
        Heading { id: caption; Layout.alignment: Qt.AlignHCenter }
        StatLine { id: level; caption: "等级" }
        StatLine { id: experience; caption: "经验" }
    }
    component Figure: StatLine {
        fontSize: Theme.textSize
        Layout.fillWidth: true
        Layout.preferredWidth: 1
    }

    readonly property alias city: city
    readonly property alias ironworks: ironworks
    readonly property alias farms: farms
    readonly property alias merit: merit.value
    readonly property alias tribute: tribute.value
    readonly property alias transports: transports.value
    readonly property alias plunders: plunders.value
    readonly property alias goldScore: goldScore.value
    readonly property alias silverScore: silverScore.value

    title: "领地"

    RowLayout {
        spacing: Theme.gap

        Building { id: city; caption: "主城"; picture: "building/main-city" }
        Building { id: ironworks; caption: "炼铁"; picture: "building/ironworks" }
        Building { id: farms; caption: "农业"; picture: "building/farm" }
    }
    Card {
        GridLayout {
            columns: 2
            rowSpacing: 12

            Figure { id: merit; icon: "resource/merit" }
            Figure { id: tribute; icon: "resource/tribute" }
            Figure { id: transports; icon: "menu/transport" }
            Figure { id: plunders; icon: "menu/plunder" }
            Figure { id: goldScore; icon: "resource/gold"; caption: "元宝榜" }
            Figure { id: silverScore; icon: "resource/silver"; caption: "白银榜" }
        }
    }
}
