import Corvenna.Ui

// A list, or with `columns` a grid, of copies of `cell`. It says `emptyText` while it has no rows.
ListWidget {
    id: list

    property alias emptyText: empty.text

    content: view.contentItem
    offset: view.contentY
    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: true
    onOffsetChanged: if (view.contentY !== offset) view.contentY = offset

    Scroller { id: view; contentHeight: list.contentHeight }
    ScrollMark { view: view }
    EmptyNote { id: empty; anchors.centerIn: parent; active: list.totalCount === 0 && text !== "" }
}
