import Corvenna

// One of the city's six panels: a figure beside its title, and the button that opens the city menu.
Panel {
    id: panel

    property alias figureIcon: figure.icon
    property alias figureCaption: figure.caption
    readonly property alias figure: figure.value

    tabs: [
        StatLine { id: figure; fontSize: Theme.textSize; Layout.fillWidth: false; Layout.rightMargin: Theme.gap },
        IconButton { text: "城建"; icon: "menu/city"; actions: Show { target: menu } }
    ]

    // It covers the whole panel, above the panel's own popups.
    CityMenu { id: menu; parent: panel; current: panel.name }
}
