import Corvenna.Ui

// Small secondary text.
TextWidget {
    color: Theme.faded
    fontSize: Theme.noteSize
}
