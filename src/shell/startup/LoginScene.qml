import Corvenna

SceneObject {
    name: "Canvas"

    SceneObject {
        name: "clientapp"

        VLTMain { scene_TCP_SEND_BUFFER_MAX: 65536; scene_TCP_RECV_BUFFER_MAX: 65536 }
    }

    UIControle { emptyitem: emptyItem }
    Picture { anchors.fill: parent; sprite: "decor/login" }
    SceneObject { name: "emptyitem"; UIItem { id: emptyItem } }

    ToastLayer {}
}
