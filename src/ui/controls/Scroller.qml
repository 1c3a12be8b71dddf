import Corvenna.Ui

// Follows a drag, a flick and the wheel.
Flickable {
    anchors.fill: parent
    clip: true
    pixelAligned: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
}
