import Corvenna

// What lies over a formation's slot while a role is being given out.
Plate {
    color: Qt.alpha(Theme.ink, 0.4)
    highlighted: true

    Badge { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 4; text: "任命" }
}
