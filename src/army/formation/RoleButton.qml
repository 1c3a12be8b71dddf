import Corvenna

// Starts the choice of a role's holder by calling `method` of the formation, if that takes appointments.
PlainButton {
    id: button

    required property Chunzhen chunzhen
    required property bool appoints
    property string method: "setPos_3_10"

    width: 80
    actions: appoints ? [choose] : []

    Call { id: choose; target: button.chunzhen; method: button.method; argument: button.name }
}
