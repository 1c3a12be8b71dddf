import Corvenna

// The first scene: the title over the login form, role creation or the loading bar.
SceneObject {
    name: "Canvas"

    // These three outlive the scene, and start before the screens that ask them.
    SceneObject {
        name: "clientapp"

        VLTMain { scene_TCP_SEND_BUFFER_MAX: 65536; scene_TCP_RECV_BUFFER_MAX: 65536 }
    }
    SceneObject {
        name: "PlatformSet"

        PlatformSet {
            sprites_315_378: ItemIcons.run(315, 378)
            sprites_379: ItemIcons.of(379)
            sprites_380_395: ItemIcons.run(380, 395)
            sprites_396_411: ItemIcons.run(396, 411)
            sprites_412_443: ItemIcons.run(412, 443)
            sprites_444: ItemIcons.of(444)
            sprites_445_477: ItemIcons.run(445, 477)
            sprites_478_493: ItemIcons.run(478, 493)
            vip_gift: [1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5].map(grade => "tile:item/pack:" + grade)
            scene_Weiwanggifts: ["seal:将:5", "seal:将:6"]
        }
        NetWorkTime {}
    }
    SceneObject { name: "HotFixScript"; HotFixScript {} }

    UIControle { emptyitem: emptyItem; uiItems: [roleCreation.uiItem, loading] }
    LoadManage {
        createRoleManage: roleCreation.control
        proess_img: bar
        loadState_txt: caption
        num_txt: bar.label
        version_txt: version
        loadshow: spinner.loadshow
        textControl: form.log
        login_go: form
    }
    SceneObject { name: "emptyitem"; UIItem { id: emptyItem } }

    Picture { anchors.fill: parent; sprite: "decor/login" }
    SceneObject {
        y: 360
        active: !roleCreation.visible

        Picture { x: 60; width: 520; height: 112; sprite: "decor/title" }
        Heading { y: 104; width: 640; height: 32; text: "逐鹿中原 · 问鼎天下"; alignment: Qt.AlignCenter }
    }
    Note { id: version; x: 624 - width; y: 928 }

    SceneObject {
        x: 16
        y: 392
        width: 608
        height: 528

        RoleCreationPanel { id: roleCreation }
        // Empty, since a login that needs no new role reaches the loading bar without a panel switch.
        SceneObject { name: "loading"; UIItem { id: loading } }
    }
    SceneObject {
        x: 96
        y: 600
        width: 448
        active: !form.active && !roleCreation.visible

        Label { id: caption; width: parent.width; height: 40; text: "正在整军，请主公稍候"; alignment: Qt.AlignCenter }
        ProgressBar { id: bar; y: 48; width: parent.width; height: 32; label.text: "0%" }
    }
    LoginForm { id: form }
    BusySpinner { id: spinner; x: 472; y: 680; width: 48; height: 48 }

    ToastLayer {}
}
