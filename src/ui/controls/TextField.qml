import Corvenna.Ui

// An input field. Tab moves on, and Enter presses `submit`.
InputWidget {
    id: field

    property alias placeholder: placeholder.text
    property bool masked
    // The first field of a form takes the keyboard whenever the form comes into view.
    property bool takesFocus
    property ButtonWidget submit
    readonly property bool wantsFocus: takesFocus && visible && Window.window !== null

    implicitWidth: 240
    implicitHeight: Theme.tapSize
    // Later: Qt loses track of a focus that is taken while the scene is still being put into the window.
    onWantsFocusChanged: Qt.callLater(offerFocus)

    function offerFocus() {
        if (wantsFocus)
            editor.forceActiveFocus()
    }

    Well { anchors.fill: parent; anchors.topMargin: 3; anchors.bottomMargin: 3; border.color: editor.activeFocus ? Theme.gold : Theme.seam }
    Note { id: placeholder; anchors.fill: editor; fontSize: Theme.textSize; opacity: 0.7; active: editor.displayText === "" }
    TextInput {
        id: editor
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        clip: true
        enabled: field.visible
        text: field.text
        color: Theme.paper
        selectionColor: Theme.raised
        font.family: Theme.lettering
        font.pixelSize: Theme.textSize
        renderType: Text.NativeRendering
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.integerOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        maximumLength: 1000
        activeFocusOnTab: true
        selectByMouse: true
        onTextEdited: field.edit(text)
        onAccepted: if (field.submit) field.submit.click()
    }
}
