import Corvenna.Ui

// A square sprite.
Picture {
    property int size: 32

    implicitWidth: size
    implicitHeight: size
}
