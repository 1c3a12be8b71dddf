import Corvenna.Engine

// A scene action that makes its target active.
Call {
    method: "setActive"
    argument: true
}
