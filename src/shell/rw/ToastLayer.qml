import Corvenna

// The topmost layer of a scene.
SceneObject {
    name: "toasts"
    width: parent.width // not anchored, so that the layer can be moved up
    height: parent.height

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
