import Corvenna.Ui

// The square place of an item or a portrait, which shows as an empty well until a child covers it.
SceneObject {
    property int size: 88

    implicitWidth: size
    implicitHeight: size

    Well { anchors.fill: parent }
}
