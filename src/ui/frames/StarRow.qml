pragma ComponentBehavior: Bound
import Corvenna.Ui

Row {
    id: row

    property int count
    property int size: 20

    Repeater {
        model: Math.max(0, Math.min(row.count, 10))
        Icon { size: row.size; sprite: "mark/star" }
    }
}
