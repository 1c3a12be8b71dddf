pragma ComponentBehavior: Bound
import Corvenna.Ui

// A dropdown. Its options open as a sheet over the whole screen.
DropdownWidget {
    id: dropdown
    implicitWidth: 240
    implicitHeight: Theme.tapSize

    Well { anchors.fill: parent; anchors.topMargin: 3; anchors.bottomMargin: 3 }
    Label { x: 12; width: dropdown.width - 48; height: dropdown.height; text: dropdown.text; fontSize: Theme.noteSize }
    Icon { x: dropdown.width - 32; anchors.verticalCenter: parent.verticalCenter; size: 24; sprite: "mark/arrow-down" }
    Item {
        parent: dropdown.isOpen ? dropdown.backdrop : dropdown
        anchors.fill: parent

        Repeater {
            model: dropdown.isOpen ? 1 : 0
            ChoiceSheet { choice: dropdown }
        }
    }
}
