import Corvenna

// One of the generals that a new lord starts with.
Card {
    property alias stars: stars.count
    readonly property alias nameLabel: name
    readonly property alias logo: logo

    Layout.preferredWidth: 1

    Icon { id: logo; size: 80; Layout.alignment: Qt.AlignHCenter }
    Heading { id: name; alignment: Qt.AlignCenter; Layout.fillWidth: true }
    StarRow { id: stars; Layout.alignment: Qt.AlignHCenter }
}
