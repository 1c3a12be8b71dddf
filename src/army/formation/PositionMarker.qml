import Corvenna

// Covers a formation's card, below the general's portrait, with his recommended columns and his gear.
ButtonWidget {
    text: "收起站位"
    anchors.fill: parent
    actions: Call { target: marker; method: "handle_click" }

    BuduiPosition { id: marker; zbw_img: weapon; zbs_img: armour; zbbw_img: treasure; zbzq_img: mount; normal_txt: fits; unnormal_txt: misfits }

    Well {
        anchors.fill: parent
        anchors.topMargin: 41
        visible: fits.text !== ""

        Note { id: fits; x: 6; width: parent.width - 12; height: 20; fontSize: Theme.noteSize - 2; color: Theme.gradeGreen }
        Note { id: misfits; anchors.fill: fits; fontSize: fits.fontSize; color: Theme.gradeRed }
        Row {
            x: 6
            y: 20
            spacing: Theme.gap

            Icon { id: weapon; size: 25 }
            Icon { id: armour; size: 25 }
            Icon { id: treasure; size: 25 }
            Icon { id: mount; size: 25 }
        }
    }
}
