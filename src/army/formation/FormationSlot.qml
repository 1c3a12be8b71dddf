import Corvenna

// A place in a formation. Its `name` tells its row and its column.
TroopCard {
    id: root

    readonly property alias slot: slot

    width: 184
    text: "阵位"

    LocalChunzhenItem { id: slot; buduiItem: root.card; btn: root; overlay: overlay; markerTemplate: PositionMarker {} }
    ButtonWidget {
        id: overlay
        name: "select"
        text: "任命"
        z: 1
        width: root.width
        height: root.height
        active: false

        Loader { anchors.fill: parent; active: overlay.active; sourceComponent: AppointmentOffer {} }
    }
}
