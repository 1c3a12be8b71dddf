import Corvenna

StaffedQueueRow {
    id: row
    picture: "menu/training"

    XunlianchangItem {
        portrait: row.portrait
        desc1_txt: row.general
        desc2_txt: row.cost
        time_txt: row.bar.label
        proess_img: row.bar
        useBg: row.glow
        select_btn: row.assignButton
        complete_btn: row.finishButton
        comfirm_btn: row.takeButton
    }
}
