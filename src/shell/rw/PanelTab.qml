import Corvenna

// A tab that leads to a sibling panel.
TabButton {
    property alias panel: open.panel

    actions: OpenPanel { id: open }
}
