import Corvenna

// A general's star badge. Components refer to `display`.
SceneObject {
    component Face: Picture {
        id: face

        readonly property alias starLogo: starLogo

        anchors.fill: parent
        anchors.margins: 3
        active: false

        Plate { z: -1; anchors.fill: parent; anchors.margins: -3; color: Theme.cinnabar; border.color: Theme.gold }
        StarLogo {
            id: starLogo
            logo: face
            sprites: ["word:初阶", "word:一阶", "word:二阶", "word:三阶"]
        }
    }

    readonly property alias display: display

    implicitWidth: 64
    implicitHeight: 32

    StarDisplay { id: display; scene_StarLogo_6: three.starLogo; scene_StarLogo_7: four.starLogo; scene_StarLogo_8: five.starLogo }
    Face { id: three }
    Face { id: four }
    Face { id: five }
}
