import Corvenna

// Turns while it is active. Components refer to `loadshow`.
SceneObject {
    readonly property alias loadshow: loadshow

    implicitWidth: 64
    implicitHeight: 64
    active: false

    Loadshow { id: loadshow; rotationer: wheel; rotationZ: 6 }
    Picture { id: wheel; anchors.fill: parent; sprite: "mark/spinner" }
}
