import Corvenna.Ui

ScrollbarWidget {
    id: bar
    implicitWidth: 4
    handleLength: 32

    Rectangle { y: (bar.height - height) * bar.value; width: bar.width; height: bar.handleLength; radius: 2; color: Theme.seam }
}
