import Corvenna

// The topmost layer of a scene.
SceneObject {
    name: "toasts"
    // Sized rather than anchored, so that the layer can be moved up; a destroyed layer has no parent.
    width: parent?.width ?? 0
    height: parent?.height ?? 0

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
