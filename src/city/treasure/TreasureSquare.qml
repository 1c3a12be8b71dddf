import Corvenna

SceneObject {
    readonly property alias square: square

    XunbaoItem {
        id: square
        logo_image: logo
        content: reward
        cotent_2: bonus
        select_image: marker
        huangjing_logo: "resource/gold"
        baiyi_logo: "resource/silver"
        jianqing_logo: "resource/supplies"
        star3_logo: "seal:将:3"
        star4_logo: "seal:将:4"
        star5_logo: "seal:将:5"
    }
    Plate { anchors.fill: parent; highlighted: marker.active; color: highlighted ? Theme.raised : Theme.card }
    Icon { id: logo; anchors.horizontalCenter: parent.horizontalCenter; y: 4; size: 48 }
    Label { id: reward; x: 2; y: 52; width: parent.width - 4; height: 22; fontSize: Theme.noteSize; alignment: Qt.AlignCenter }
    Note { id: bonus; x: 2; y: 74; width: parent.width - 4; height: 22; alignment: Qt.AlignCenter }
    Icon { id: marker; x: -4; y: -4; size: 44; sprite: "dice/marker"; active: false }
}
