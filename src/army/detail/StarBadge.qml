import Corvenna

// A general's star badge. Components refer to `display`.
SceneObject {
    component Face: Picture {
        id: face

        readonly property alias starLogo: starLogo

        anchors.fill: parent
        active: false

        StarLogo {
            id: starLogo
            logo: face
            sprites: ["tile:mark/star:1:初", "tile:mark/star:3:一", "tile:mark/star:4:二", "tile:mark/star:5:三"]
        }
    }

    property int size: 56
    readonly property alias display: display

    implicitWidth: size
    implicitHeight: size

    StarDisplay { id: display; scene_StarLogo_6: three.starLogo; scene_StarLogo_7: four.starLogo; scene_StarLogo_8: five.starLogo }
    Face { id: three }
    Face { id: four }
    Face { id: five }
}
