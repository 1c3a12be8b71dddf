import Corvenna

// The commander or the strategist of a formation: his name, and what he does to the speed of the armies.
RoleButton {
    id: button

    method: "setPos_1_2"
    width: 300
    label.width: 76

    Heading { id: holder; name: "name"; x: 132; y: 6; width: 160; height: 24; fontSize: Theme.noteSize + 2 }
    Label { name: "content"; x: 132; y: 29; width: 160; height: 20; fontSize: Theme.noteSize - 2 }
    Note { x: 132; width: 160; height: button.height; text: "未任命"; active: holder.text === "" }
}
