import Corvenna

Dialog {
    id: dialog

    readonly property alias box: box

    buttons: PrimaryButton { id: ok; text: "确定"; actions: Hide { target: dialog } }

    Comfirm_MSG { id: box; content_txt: dialog.message; ok_btn: ok }
}
