import Corvenna.Engine

// A scene action that makes its target inactive.
Call {
    method: "setActive"
    argument: false
}
