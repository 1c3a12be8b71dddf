import Corvenna.Ui

// A list, or with `columns` a grid, of copies of `cell`. It says `emptyText` while it has no rows.
ListWidget {
    id: list

    property alias emptyText: empty.text

    content: view.contentItem
    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.fillHeight: true
    onOffsetChanged: if (view.contentY !== offset) view.contentY = offset

    // Not a binding: rows that come into sight change the content's height, which may move the view again.
    Scroller { id: view; contentHeight: list.contentHeight; onContentYChanged: list.offset = contentY }
    ScrollMark { view: view }
    EmptyNote { id: empty; anchors.centerIn: parent; active: list.totalCount === 0 && text !== "" }
}
