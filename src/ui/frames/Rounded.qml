import Corvenna.Ui

// A rectangle with round corners. It has them only while it is seen: the software renderer keeps some kilobytes for
// the corners of every rectangle, also of the thousands that are hidden.
Rectangle {
    property int rounding: Theme.radius

    radius: visible ? rounding : 0
}
