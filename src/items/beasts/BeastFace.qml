import Corvenna

// Lets an item's face show a beast as well.
MythzbItem {
    required property ItemFace face

    logo_img: face.logo
    chart_2_img: face.firstMark
    chart_3_img: face.secondMark
    num_txt: face.count
    lock_img: face.lock
    lock_logo: face.lockBadge
}
