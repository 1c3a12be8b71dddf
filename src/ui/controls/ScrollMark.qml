import Corvenna.Ui

// The thin mark at the right edge of a flickable that shows which part is in sight.
Rounded {
    required property Flickable view

    x: view.x + view.width + 4
    y: view.y + (view.height - height) * Math.max(0, Math.min(1, view.contentY / Math.max(1, view.contentHeight - view.height)))
    width: 4
    height: Math.max(32, view.height * view.height / Math.max(1, view.contentHeight))
    rounding: 2
    color: Theme.bronze
    opacity: 0.7
    visible: view.contentHeight > view.height + 1
}
