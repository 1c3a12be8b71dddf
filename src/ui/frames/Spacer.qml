import Corvenna.Ui

// Takes up the room left in a row. (In a column, add `Layout.fillHeight`.)
Item {
    Layout.fillWidth: true
}
