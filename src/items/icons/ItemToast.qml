import Corvenna

// The toast of a received item, centred on its own position.
SceneObject {
    ItemIcon { anchors.centerIn: parent; size: 104 }
}
