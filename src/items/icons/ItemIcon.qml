import Corvenna

// The icon of a stack, `size` wide. Components refer to `item`, and fill it with `init`.
ItemFace {
    id: face

    readonly property alias item: item

    name: "bagitem"
    tappable: false

    BagItem {
        id: item
        logo_img: face.logo
        chart_2_img: face.firstMark
        chart_3_img: face.secondMark
        num_txt: face.count
        lock_img: face.lock
        lock_logo: face.lockBadge
    }
}
