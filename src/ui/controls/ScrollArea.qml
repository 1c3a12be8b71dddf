import Corvenna.Ui

// A column that scrolls when it is taller than its room. It starts at the top whenever it comes into view.
Item {
    default property alias content: body.data
    property alias spacing: body.spacing

    implicitHeight: body.implicitHeight
    Layout.fillWidth: true
    Layout.fillHeight: true
    onVisibleChanged: view.contentY = 0

    Scroller {
        id: view
        contentHeight: body.implicitHeight

        ColumnLayout { id: body; width: view.width; spacing: Theme.gap }
    }
    ScrollMark { view: view }
}
