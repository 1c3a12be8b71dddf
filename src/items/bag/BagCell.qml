import Corvenna

// A cell of a grid of items: an icon above its name.
SceneObject {
    implicitHeight: face.height + 24

    BagItem {
        logo_img: face.logo
        chart_2_img: face.firstMark
        chart_3_img: face.secondMark
        num_txt: face.count
        lock_img: face.lock
        lock_logo: face.lockBadge
    }
    BeastFace { face: face }

    ItemFace { id: face; anchors.horizontalCenter: parent.horizontalCenter }
    Note {
        x: 2
        y: face.height
        width: parent.width - 2 * x
        height: 24
        text: face.logo.active ? face.logo.text : face.lock.active ? face.lock.text : ""
        color: face.logo.active ? Theme.paper : Theme.faded
        alignment: Qt.AlignCenter
    }
}
