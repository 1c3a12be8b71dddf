import Corvenna

// One of the city's six panels: the city menu above its content, and a figure beside its title.
Panel {
    property alias figureIcon: figure.icon
    property alias figureCaption: figure.caption
    readonly property alias figure: figure.value

    tabs: StatLine { id: figure; fontSize: Theme.textSize; Layout.fillWidth: false; Layout.rightMargin: Theme.gap }

    CityMenu {}
}
