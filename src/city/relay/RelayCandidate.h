#pragma once

#include "base/Reflection.h"

namespace HX {

/// A visit queue that the one-click run can send off again.
struct RelayCandidate {
    Q_GADGET
    SCRIPT_FIELD(int, queue)
    /// The general to send.
    SCRIPT_FIELD(int, remembered)
    /// The general who has come back and must be taken first; 0 or less for none.
    SCRIPT_FIELD(int, assigned)
};

} // namespace HX
