import Corvenna

// The topmost layer of a scene.
SceneObject {
    name: "toasts"
    anchors.fill: parent

    MSGManage {
        parentTra: middle
        preMSG: Toast {}
        preMSG2: Toast { color: Theme.cinnabar }
        preMSG3: Toast { fontSize: Theme.noteSize; padding: 4 }
        bagItem_pre: ItemToast {}
    }
    BagitemShow { parentTra: middle; preMSG: ItemToast {} }
    SceneObject { id: middle; anchors.centerIn: parent }
}
