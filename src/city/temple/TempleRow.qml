import Corvenna

// A general on offer, above the soul fragments that he takes. The name tells the cell that it is the temple's.
GeneralCell {
    id: row
    name: "tiantan"
    action: "转化"

    SceneObject {
        implicitHeight: 84

        SuiPianTiantan {
            wu_txt: force
            zhi_txt: intelligence
            zheng_txt: politics
            tong_txt: leadership
            mei_txt: charm
            scene_LayoutGroupRect: row.lines
        }
        Well { anchors.fill: parent; anchors.topMargin: 4 }
        Grid {
            x: Theme.gap
            y: Theme.gap
            columns: 2

            FragmentLine { id: force }
            FragmentLine { id: intelligence }
            FragmentLine { id: politics }
            FragmentLine { id: leadership }
            FragmentLine { id: charm }
        }
    }

    component FragmentLine: Note { width: 200; height: 24 }
}
