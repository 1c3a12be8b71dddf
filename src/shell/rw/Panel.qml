import Corvenna

// A navigable panel of the main scene, known to the navigation by its `name`.
PanelFrame {
    // Where the back button leads. A picker leaves it empty, and its component binds `backButton`.
    property alias backTo: back.panel
    readonly property alias uiItem: navigable

    x: -width
    width: parent.width
    height: parent.height
    backButton.actions: OpenPanel { id: back; panel: "battle" }

    UIItem { id: navigable }
}
