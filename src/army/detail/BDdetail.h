#pragma once

#include "base/Reflection.h"
#include "defs/Records.h"

namespace HX {

/// The server's answer about one general: his record and his attributes.
struct BDdetail {
    Q_GADGET
    SCRIPT_FIELD(int, index)
    SCRIPT_FIELD(Veltor::bd, bd)
    SCRIPT_FIELD(std::vector<int>, pros)

public:
    Q_INVOKABLE static HX::BDdetail init(const Veltor::bd& bd, const std::vector<int>& pros);
};

} // namespace HX
