import Corvenna

// OK hides the box before the caller's action runs, so that a second tap cannot pay again.
Dialog {
    id: dialog

    readonly property alias box: box

    buttons: [
        PlainButton { id: cancel; text: "取消"; implicitWidth: 144 },
        PrimaryButton { id: ok; text: "确定"; actions: Hide { target: dialog } }
    ]

    Comfirm_cacle_MSG { id: box; content_txt: dialog.message; ok_btn: ok; cancle_btn: cancel }
}
