import Corvenna

// A log that waits for no data. It drops the waiting line with which every log starts, and says that it is empty.
LogBox {
    id: box

    property alias emptyText: note.text

    OnEvent { scene_onStart: Call { target: box.log; method: "clear" } }
    Note { id: note; anchors.centerIn: parent; active: box.isEmpty }
}
